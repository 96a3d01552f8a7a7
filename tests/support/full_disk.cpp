/*
 * Registers a layer over SQLite's default file system that hands file calls on to the real file,
 * but answers writes with an error code while one is set. Open places the real file directly
 * behind the layer's own record, where Real finds it again. The error code and the count of
 * refusals are global, so they apply to every file opened through the layer, whichever connection
 * it belongs to.
 */
#include "support/full_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <stdexcept>

namespace pellor {
namespace {

// SQLITE_OK lets writes through; any other code is what they return. It is atomic because the
// writing thread need not be the one that fills the disk.
std::atomic<int> refusal{SQLITE_OK};
std::atomic<int> refused{0};
// Set when Shim is first called, which comes before any use in Open or in the destructor.
sqlite3_vfs* machineDisk = nullptr;

/// A file of the machine's disk, behind the shim's methods.
struct ShimFile {
  // Has to stay first: SQLite passes a pointer to this member, and the casts take it for the whole
  // record.
  sqlite3_file base;
  // Points into the same block of memory, which SQLite allocates and frees.
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

// Closes the real file only and releases no memory.
int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // Loaded once, so the code tested is the code returned even if the disk is emptied in between.
  // Nothing of a refused write reaches the real file.
  if (const int fault = refusal.load(); fault != SQLITE_OK) {
    ++refused;
    return fault;
  }
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); }
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
  return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
// SQLite writes to this memory through the mapped pointer and not through Write, so a full disk
// does not stop it.
int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return Real(file)->pMethods->xShmMap(Real(file), region, size, extend, memory);
}
int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** pages) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, pages);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pages) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, pages);
}

// Only write-ahead files need the shared memory, and the machine's files all have it.
constexpr sqlite3_io_methods kMethods = {3,
                                         Close,
                                         Read,
                                         Write,
                                         Truncate,
                                         Sync,
                                         FileSize,
                                         Lock,
                                         Unlock,
                                         CheckReservedLock,
                                         FileControl,
                                         SectorSize,
                                         DeviceCharacteristics,
                                         ShmMap,
                                         ShmLock,
                                         ShmBarrier,
                                         ShmUnmap,
                                         Fetch,
                                         Unfetch};

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* shim = reinterpret_cast<ShimFile*>(file);
  // The bytes after the record are there because Shim enlarged szOsFile by the size of the record.
  shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
  // The real xOpen is given its own file system as first argument, not the layer that SQLite
  // passed in.
  const int code = machineDisk->xOpen(machineDisk, name, shim->real, flags, outFlags);
  // SQLite closes a file only when it has methods.
  shim->base.pMethods = code == SQLITE_OK && shim->real->pMethods ? &kMethods : nullptr;
  return code;
}

// Built once and static, because SQLite keeps the pointer it is given at registration.
sqlite3_vfs& Shim() {
  static sqlite3_vfs shim = [] {
    // Null asks for the current default. This must run before the layer is registered, or it would
    // find itself and Open would call itself without end.
    machineDisk = sqlite3_vfs_find(nullptr);
    if (!machineDisk) throw std::runtime_error("SQLite has no file system.");
    sqlite3_vfs made = *machineDisk;
    // SQLite allocates this many bytes for each file, so both records must fit: 16 for the layer
    // and, say, 120 for the real file make 136.
    made.szOsFile = static_cast<int>(sizeof(ShimFile)) + machineDisk->szOsFile;
    made.zName = "full-disk";
    made.xOpen = Open;
    return made;
  }();
  return shim;
}

}  // namespace

// The 1 makes the layer the default. SQLite allows the same one to be registered again, so a later
// FullDisk can reuse it.
FullDisk::FullDisk() { sqlite3_vfs_register(&Shim(), 1); }

FullDisk::~FullDisk() {
  // The fault is global and files still open keep going through Write, so a fault left set would
  // outlast this object.
  Empty();
  sqlite3_vfs_register(machineDisk, 1);
}

void FullDisk::Fill(Fault fault) {
  // Zeroed before the fault is set; the other way round, a refusal counted by another thread could
  // be wiped out.
  refused = 0;
  refusal = fault == Fault::Full ? SQLITE_FULL : SQLITE_IOERR_WRITE;
}

// Leaves the count alone, so Refused can still be read afterwards.
void FullDisk::Empty() { refusal = SQLITE_OK; }

int FullDisk::Refused() const { return refused; }

}  // namespace pellor
