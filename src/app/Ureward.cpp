#include "Ureward.h"

#include "Centring.h"
#include "FileName.h"
#include "Fonts.h"
#include "Install.h"
#include "JpegLoader.h"
#include "Messages.h"
#include "Random.h"
#include "SoundPlayer.h"
#include "Wildcard.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QShowEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#ifdef _WIN32
#include "FolderEntries.h"
#else
#include <dirent.h>
#endif

namespace {

// The names a folder holds, as the file system's bytes, "." and ".." left
// out; none when it cannot be listed.
QList<QByteArray> NamesIn(const QString& folder) {
    QList<QByteArray> names;
#ifdef _WIN32
    try {
        for (const quorvale::FolderEntry& entry :
             quorvale::ListFolder(quorvale::FileNameToBytes(folder).toStdString()))
            names.append(QByteArray::fromStdString(entry.Name));
    } catch (const quorvale::FileError&) {
    }
#else
    DIR* dir = ::opendir(quorvale::FileNameToBytes(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    ::closedir(dir);
#endif
    return names;
}

} // namespace

void ListFiles(const QString& mask, QStringList& list) {
    list.clear();
    // One folder in a program folder; a system install adds the player's own
    // folder before the shipped one, and a name found in both counts once.
    // Every entry whose name matches, whatever its encoding: names are read
    // as bytes and kept so that they open as the same bytes. The mask
    // ignores case, matched without a regular-expression engine. Unsorted,
    // as each folder lists them.
    const quorvale::WildcardMask wanted(mask);
    const QStringList folders = quorvale::CurrentFolders().Rewards;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        for (const QByteArray& bytes : NamesIn(folder)) {
            const QString name = quorvale::FileNameFromBytes(bytes);
            if (!wanted.Matches(name))
                continue;
            if (folders.size() > 1) {
                if (seen.contains(name))
                    continue;
                seen.insert(name);
            }
            list.append(name);
        }
    }
}

namespace {

// Places in pixels at 96 dpi within the dialog's client area, colours as the
// game has always shown them.
constexpr QSize ClientSize(536, 433); // 544 x 460 with the title bar and borders
constexpr int InterfacePixels = 11;
constexpr QRect CheerTextPlace(128, 120, 297, 225);
constexpr QRect ContinuePlace(224, 376, 105, 25);
// As laid out; each picture loaded brings its own size.
constexpr QRect PicturePlace(128, 16, 297, 329);
constexpr int CheerPixels = 32;
const QColor Maroon(128, 0, 0);
const QColor Teal(0, 128, 128);
const QColor CheerYellow(255, 255, 0);

QFont CheerFont() {
    const QString wanted = QStringLiteral("PT Broad Tip");
    QFont font(wanted);
    if (!quorvale::FamilyInstalled(wanted))
        font = quorvale::CheeringStandIn();
    font.setPixelSize(CheerPixels);
    return font;
}

} // namespace

Trewarddlg::Trewarddlg(QWidget* parent) : QDialog(parent) {
    SetUpWindow();
    BuildCanvas();
    // Created in this order, which is also the order they stack in.
    BuildCheerText();
    BuildPlayer();
    BuildContinueButton();
    BuildPicture();
    setTabOrder(CheerText, ContinueBtn);
    FitCanvas();
    FormCreate();
}

void Trewarddlg::SetUpWindow() {
    setObjectName(QStringLiteral("rewarddlg"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Problem solved, take a break!"));
    resize(ClientSize);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Maroon);
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(quorvale::InterfacePixelFont(InterfacePixels));
}

void Trewarddlg::BuildCanvas() {
    // The controls sit at fixed places on a canvas; the scroll area gives the
    // dialog scroll bars when a large picture reaches beyond it.
    scroller_ = new QScrollArea(this);
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    canvas_ = new QWidget;
    scroller_->setWidget(canvas_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller_);
}

void Trewarddlg::BuildCheerText() {
    CheerText = new QTextEdit(canvas_);
    CheerText->setObjectName(QStringLiteral("Memo1"));
    CheerText->setGeometry(CheerTextPlace);
    CheerText->setAcceptRichText(false);
    CheerText->setTabChangesFocus(true);
    CheerText->setLineWrapMode(QTextEdit::WidgetWidth);
    CheerText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CheerText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = CheerText->palette();
    palette.setColor(QPalette::Base, Teal);
    palette.setColor(QPalette::Text, CheerYellow);
    CheerText->setPalette(palette);
    CheerText->setFont(CheerFont());
    QTextOption option = CheerText->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    CheerText->document()->setDefaultTextOption(option);
    CheerText->setPlainText(QStringList{tr("Winner!  Hooray!"), tr("Yippie!"), tr("Way to go !"),
                                        tr("Hot dog!"), tr("Whoopie!")}
                                .join(QLatin1Char('\n')));
    CheerText->setAccessibleName(tr("Cheers"));
}

void Trewarddlg::BuildPlayer() {
    Sound = new quorvale::SoundPlayer(this);
    Sound->setObjectName(QStringLiteral("MediaPlayer1"));
}

void Trewarddlg::BuildContinueButton() {
    // The glyph comes with the first showing (setVisible).
    ContinueBtn = new QPushButton(tr("&Continue"), canvas_);
    ContinueBtn->setObjectName(QStringLiteral("BitBtn1"));
    ContinueBtn->setGeometry(ContinuePlace);
    // Not the default button: Enter presses it only while it has the focus.
    ContinueBtn->setAutoDefault(false);
    ContinueBtn->setDefault(false);
    connect(ContinueBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void Trewarddlg::BuildPicture() {
    Picture = new QLabel(canvas_);
    Picture->setObjectName(QStringLiteral("Image1"));
    Picture->setGeometry(PicturePlace);
    Picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture->setAccessibleName(tr("Reward picture"));
    Picture->hide();
    // Continue stays in front of the picture where the two overlap.
    ContinueBtn->raise();
}

Trewarddlg::~Trewarddlg() = default;

void Trewarddlg::FormCreate() {
    ListFiles(QStringLiteral("*.wav"), WavList);
    ListFiles(QStringLiteral("*.jpg"), JpgList);
}

void Trewarddlg::setVisible(bool visible) {
    // Centred on the desktop the first time; later showings keep the place
    // the player left it at.
    if (visible && !placed_) {
        placed_ = true;
        // The first standard icon searches the icon themes and loads the
        // image plugins, a fifth of the game's start-up; the dialog rarely
        // shows before a set is solved, so that waits until it does.
        ContinueBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        quorvale::CentreOnScreen(this, parentWidget() ? parentWidget()->screen() : screen(),
                                 frameGeometry().size());
    }
    QDialog::setVisible(visible);
}

void Trewarddlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show is the window system restoring the window, not a
    // new showing. The work waits until the dialog is on screen, so that an
    // error box has the dialog to stand over.
    if (event->spontaneous() || activationPending_)
        return;
    activationPending_ = true;
    QTimer::singleShot(0, this, [this] {
        activationPending_ = false;
        if (isVisible())
            FormActivate();
    });
}

void Trewarddlg::keyPressEvent(QKeyEvent* event) {
    // The dialog has no cancel button, so Escape does nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && ContinueBtn->hasFocus()) {
        ContinueBtn->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Trewarddlg::ShowCheeringText() {
    Picture->hide();
    CheerText->show();
}

// Smaller than the screen's available area, a picture shows at its own
// size; larger, scaled down to fit it, its proportions kept. Narrower than
// the dialog it stands centred across it, at the designed top.
void Trewarddlg::ShowPicture(const QImage& picture) {
    QSize shown = picture.size();
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen()) {
        const QSize area = screen->availableGeometry().size();
        if (shown.width() > area.width() || shown.height() > area.height())
            shown = shown.scaled(area, Qt::KeepAspectRatio);
    }
    Picture->setPixmap(QPixmap::fromImage(
        shown == picture.size()
            ? picture
            : picture.scaled(shown, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    const int left = std::max(0, (width() - shown.width()) / 2);
    Picture->setGeometry(QRect(QPoint(left, PicturePlace.top()), shown));
    Picture->show();
}

void Trewarddlg::FitCanvas() {
    QRect used;
    for (QWidget* control : {static_cast<QWidget*>(CheerText), static_cast<QWidget*>(Picture),
                             static_cast<QWidget*>(ContinueBtn)}) {
        if (!control->isHidden())
            used |= control->geometry();
    }
    canvas_->setMinimumSize(used.right() + 1, used.bottom() + 1);
}

void Trewarddlg::FormActivate() {
    // Both steps run whatever the other met, so the dialog shows as much as
    // it can; the errors follow over it.
    QStringList errors;
    if (!WavList.isEmpty()) {
        const int index = quorvale::ProgramRandom().Random(static_cast<int32_t>(WavList.size()));
        Sound->SetFileName(quorvale::RewardFilePath(WavList.at(index)));
        try {
            Sound->Open();
            Sound->Play();
        } catch (const std::exception& e) {
            errors.append(quorvale::ErrorText(e));
        }
    }

    if (JpgList.isEmpty()) {
        ShowCheeringText();
    } else {
        const int index = quorvale::ProgramRandom().Random(static_cast<int32_t>(JpgList.size()));
        try {
            const QImage picture =
                quorvale::LoadPicture(quorvale::RewardFilePath(JpgList.at(index)));
            ShowPicture(picture);
            CheerText->hide();
            ContinueBtn->raise();
        } catch (const std::exception& e) {
            errors.append(quorvale::ErrorText(e));
            ShowCheeringText();
        }
    }
    FitCanvas();

    for (const QString& text : errors) {
        if (!isVisible())
            break;
        quorvale::ShowError(this, text);
    }
    ++activations_;
}
