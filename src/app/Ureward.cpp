#include "Ureward.h"

#include "FileName.h"
#include "JpegLoader.h"
#include "Messages.h"
#include "ProgramFolder.h"
#include "Random.h"
#include "SoundPlayer.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cstring>
#include <dirent.h>

namespace {

char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether name matches mask ('*' any run, '?' any one byte), without
// regard to ASCII case. Bytes, so that any name in the folder can match.
bool MatchesMask(const char* mask, const char* name) {
    const char* star = nullptr; // the last '*' seen, and where it began to match
    const char* resume = nullptr;
    while (*name) {
        if (*mask == '*') {
            star = mask++;
            resume = name;
        } else if (*mask && (*mask == '?' || AsciiLower(*mask) == AsciiLower(*name))) {
            ++mask;
            ++name;
        } else if (star) {
            mask = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*mask == '*')
        ++mask;
    return *mask == '\0';
}

} // namespace

void ListFiles(const QString& mask, QStringList& list) {
    list.clear();
    // Every entry whose bytes match, whatever their encoding; unsorted, as
    // the folder lists them.
    const QByteArray folder = quorvale::FileNameToBytes(quorvale::ProgramFolder());
    const QByteArray pattern = quorvale::FileNameToBytes(mask);
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (MatchesMask(pattern.constData(), name))
            list.append(quorvale::FileNameFromBytes(QByteArray(name)));
    }
    ::closedir(dir);
}

namespace {

const QColor kMaroon(128, 0, 0);
const QColor kTeal(0, 128, 128);

QFont CheerFont() {
    const QString wanted = QStringLiteral("PT Broad Tip");
    QFont font(wanted);
    if (!QFontDatabase::hasFamily(wanted)) {
        // A bold round face reads as cheerfully at this size.
        font = QFont(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
    }
    font.setPixelSize(32);
    return font;
}

} // namespace

Trewarddlg::Trewarddlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("rewarddlg"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Problem solved, take a break!"));
    resize(536, 433); // 544 x 460 with the title bar and borders
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kMaroon);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);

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

    Memo1 = new QTextEdit(canvas_);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(128, 120, 297, 225);
    Memo1->setAcceptRichText(false);
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, kTeal);
    memoPalette.setColor(QPalette::Text, QColor(255, 255, 0));
    Memo1->setPalette(memoPalette);
    Memo1->setFont(CheerFont());
    QTextOption option = Memo1->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(option);
    Memo1->setPlainText(QStringList{tr("Winner!  Hooray!"), tr("Yippie!"), tr("Way to go !"),
                                    tr("Hot dog!"), tr("Whoopie!")}
                            .join(QLatin1Char('\n')));

    Memo1->setAccessibleName(tr("Cheers"));

    MediaPlayer1 = new quorvale::SoundPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));

    // The glyph comes with the first showing (setVisible).
    BitBtn1 = new QPushButton(tr("&Continue"), canvas_);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(224, 376, 105, 25);
    // Not the default button: Enter presses it only while it has the focus.
    BitBtn1->setAutoDefault(false);
    BitBtn1->setDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    Image1 = new QLabel(canvas_);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(128, 16, 297, 329);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setAccessibleName(tr("Reward picture"));
    Image1->hide();
    BitBtn1->raise();

    setTabOrder(Memo1, BitBtn1);
    FitCanvas();
    FormCreate();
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
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
        if (screen) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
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
    if (enter && BitBtn1->hasFocus()) {
        BitBtn1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Trewarddlg::ShowCheeringText() {
    Image1->hide();
    Memo1->show();
}

void Trewarddlg::FitCanvas() {
    QRect used;
    for (QWidget* control : {static_cast<QWidget*>(Memo1), static_cast<QWidget*>(Image1),
                             static_cast<QWidget*>(BitBtn1)}) {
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
        MediaPlayer1->SetFileName(quorvale::ProgramFolder() + WavList.at(index));
        try {
            MediaPlayer1->Open();
            MediaPlayer1->Play();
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
                quorvale::LoadPicture(quorvale::ProgramFolder() + JpgList.at(index));
            Image1->setPixmap(QPixmap::fromImage(picture));
            Image1->resize(picture.size());
            Image1->show();
            Memo1->hide();
            BitBtn1->raise();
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
