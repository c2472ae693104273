#pragma once

#include <string>
#include <vector>

namespace sdtapi {

class LibraryLoader {
 public:
  using Symbol = void (*)();

  // Load and Find give null for what is not there.
  virtual void* Load(const char* name) = 0;
  virtual Symbol Find(void* module, const char* name) = 0;
  virtual void Unload(void* module) = 0;

 protected:
  ~LibraryLoader() = default;
};

// The system's loader, unless replaced.
extern LibraryLoader* library_loader;

// The module that holds this code, as the system's loader knows it; null where there is none.
void* this_module();

// Where a library that comes with this one is taken from, in order: the folder of the module that
// holds this code, the program's folder and the system folder, each ending in a separator. Never
// the current directory nor PATH, where whatever a user left with that name would run.
std::vector<std::string> library_folders();

// A dynamic library, loaded for as long as this object lives.
class Library {
 public:
  explicit Library(const char* name) : module_(library_loader->Load(name)) {}
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    if (module_) library_loader->Unload(module_);
  }

  bool loaded() const { return module_ != nullptr; }

  // Whether it is the module that holds this code. A copy of that file under another name is not.
  bool is_this_module() const { return module_ && module_ == this_module(); }

  // Null when the library is not loaded or lacks the name.
  template <typename FunctionPointer>
  FunctionPointer GetSymbol(const char* name) const {
    return module_ ? reinterpret_cast<FunctionPointer>(library_loader->Find(module_, name))
                   : nullptr;
  }

  // Lets go of the library and leaves it loaded until the process ends.
  void Detach() { module_ = nullptr; }

 private:
  void* module_;
};

}  // namespace sdtapi
