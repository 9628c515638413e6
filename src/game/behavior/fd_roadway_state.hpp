#pragma once

namespace rw {

// What the behaviours of the "fd_roadway" library keep on each object, for their own
// use only. Empty until that library is built.
struct FdRoadwayState {};

}  // namespace rw
