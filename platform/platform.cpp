#include "platform/platform.h"

namespace solvane::platform {

namespace {
Services installed;
uint64_t generation = 0;
}  // namespace

Services& Current() {
    return installed;
}

void InstallServices(const Services& services) {
    installed = services;
    ++generation;
}

uint64_t ServicesGeneration() {
    return generation;
}

}  // namespace solvane::platform
