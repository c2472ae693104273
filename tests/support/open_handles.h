#pragma once

namespace sdtapi::test {

// How many files, sockets, events and the like this process holds.
int open_handles();

}  // namespace sdtapi::test
