#pragma once

namespace sdtapi::test {

// How many files, sockets, events and the like this process holds.
int open_handles();

// How many of them would pass to a program that it starts. On Windows only.
int inheritable_handles();

}  // namespace sdtapi::test
