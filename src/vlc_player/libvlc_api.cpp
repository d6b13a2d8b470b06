/*
 * Opens libVLC at run time and looks up its functions by name into one table for the whole
 * process, which vlc() hands out by reference. No lock guards the table, so a load has to be
 * finished before other threads call through it.
 */
#include "vlc_player/libvlc_api.h"

#include <QFile>

#include <dlfcn.h>

namespace {

// Its pointers are null until a load succeeds.
LibVLC g_table;

}  // namespace

const LibVLC& vlc() { return g_table; }

QString libvlc_binding_version() {
  return QStringLiteral("%1.%2.%3").arg(LIBVLC_VERSION_MAJOR).arg(LIBVLC_VERSION_MINOR).arg(LIBVLC_VERSION_REVISION);
}

bool load_libvlc(const QString& file, QString* error) {
  // The handle stays open for the life of the process: libVLC is never unloaded.
  void* handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_GLOBAL);
  if (!handle) {
    *error = QString::fromLocal8Bit(::dlerror());
    return false;
  }
  // Filled apart from g_table, so a failed load leaves the shared table as it was.
  LibVLC table;
#define TESSAMORPH_LIBVLC_RESOLVE(fn)                                              \
  table.fn = reinterpret_cast<decltype(table.fn)>(::dlsym(handle, #fn));           \
  if (!table.fn) {                                                                 \
    *error = QStringLiteral("Missing libVLC function %1").arg(QLatin1String(#fn)); \
    ::dlclose(handle);                                                             \
    return false;                                                                  \
  }
  TESSAMORPH_LIBVLC_FUNCTIONS(TESSAMORPH_LIBVLC_RESOLVE)
#undef TESSAMORPH_LIBVLC_RESOLVE
  g_table = table;
  return true;
}
