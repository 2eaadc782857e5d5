#include "platform/platform.h"

namespace solvane::platform {

namespace {
Services installed;
}  // namespace

Services& Current() { return installed; }

void InstallServices(const Services& services) { installed = services; }

}  // namespace solvane::platform
