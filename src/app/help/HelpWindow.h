// The help window and the About box. The window that opens them tells them
// what only it knows: its keys as this platform writes them, and the folders
// of this install.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QTextBrowser;

namespace quorvale {

struct HelpKey {
    QString Keys; // as the platform writes them ("F1", "Ctrl++")
    QString Does;
};

struct HelpFacts {
    QList<HelpKey> Keys;
    QString SettingsFile;
    QStringList RewardFolders;
    QString RecordFile;
    std::optional<QString> WindowSizeFile; // a system install's only
    QStringList Levels;                    // their names, easiest first
    int SetsBeforeNextLevel = 0;
    QStringList MenuEntries; // the window's right-click menu, in its order
    QString Picture;         // the marked picture of the window, where there is one
};

// The help as one HTML page, in the player's language; withPicture puts the
// picture of the window in, as the image resource PictureName.
QString HelpHtml(const HelpFacts& facts, bool withPicture = false);
inline constexpr char PictureName[] = "quorvale-help:window";

// A window of its own beside the game (not modal: the player may read while
// playing), transient for the window that opens it.
class HelpWindow : public QDialog {
    Q_OBJECT

  public:
    HelpWindow(const HelpFacts& facts, QWidget* parent);

  private:
    QTextBrowser* text_ = nullptr;
};

struct AboutFacts {
    QString Version;
    QString Credit;
};

// The About text: version, licence and credits.
QString AboutText(const AboutFacts& facts);
// The About box, modal over parent.
void ShowAbout(QWidget* parent, const AboutFacts& facts);

} // namespace quorvale
