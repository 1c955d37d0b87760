// The progress module, libquorvale_progress.so: the store, the Progress
// window, the export and the hand-in, as a Qt plugin.
#include "HandIn.h"
#include "ProgressExport.h"
#include "ProgressStore.h"
#include "ProgressWindow.h"

#include <QObject>
#include <QtPlugin>

namespace {

class ProgressModule final : public QObject, public quorvale::ProgressModuleApi {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUORVALE_PROGRESS_MODULE_IID)
    Q_INTERFACES(quorvale::ProgressModuleApi)

  public:
    quorvale::ProgressBackend* CreateBackend() override { return new quorvale::ProgressStore; }
    QWidget* CreateWindow(const QString& path, QWidget* parent) override {
        return new quorvale::ProgressWindow(path, parent);
    }
    bool Export(const QString& path, const QString& output, QString& error) override {
        return quorvale::ExportProgress(path, output, error);
    }
    void HandIn(const QString& path, QWidget* parent) override {
        quorvale::HandInProgress(path, parent);
    }
};

} // namespace

#include "ProgressModuleEntry.moc"
