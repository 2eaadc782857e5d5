#include "table/element_images.h"

namespace solvane {

ElementImageSet ElementImages;

}  // namespace solvane
