// The entry points of libquorvale_progress.so, resolved by name.
#include "ProgressExport.h"
#include "ProgressStore.h"
#include "ProgressWindow.h"

namespace {

// Hands the loader the store, the window and the export through one interface.
class Module final : public quorvale::ProgressModuleApi {
  public:
    // The caller owns the new store, which has no connection until Open.
    quorvale::ProgressBackend* CreateBackend() override { return new quorvale::ProgressStore; }
    QWidget* CreateWindow(const QString& path, QWidget* parent) override {
        return new quorvale::ProgressWindow(path, parent);
    }
    bool Export(const QString& path, const QString& output, QString& error) override {
        return quorvale::ExportProgress(path, output, error);
    }
};

} // namespace

extern "C" {

Q_DECL_EXPORT int QuorvaleProgressModuleVersion() {
    return quorvale::ProgressModuleVersion;
}

Q_DECL_EXPORT quorvale::ProgressModuleApi* QuorvaleProgressModule() {
    // Built on the first call and shared by later ones; callers must not delete it.
    static Module module;
    return &module;
}
}
