/*
 * Lets a teacher choose what goes on a worksheet, then saves or prints it. Content reads the
 * fields back, tells in the status label why they make no sheet, or else draws one; saving and
 * printing both go through it, once before their dialog and again for the output. The level box
 * and the fields for operations and Max Value follow each other, with matching_ holding back the
 * match while a picked level is being filled in.
 */
#include "WorksheetDialog.h"

#include "Centring.h"
#include "LevelNames.h"
#include "Levels.h"
#include "Messages.h"
#include "OpText.h"
#include "OutputFile.h"
#include "PdfPages.h"
#include "Printing.h"
#include "Random.h"
#include "SpinField.h"
#include "TranslationContext.h"
#include "Worksheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace quorvale {

namespace {

constexpr TranslationContext Tr{"Classroom"};

QString PdfFilter() {
    return Tr(QT_TRANSLATE_NOOP("Classroom", "PDF files (*.pdf)"));
}

// The name a save dialog gave, with the .pdf it may have left off.
QString WithPdfSuffix(const QString& name) {
    // Any suffix counts: "sheet" becomes "sheet.pdf", while "sheet.txt" stays as it is.
    return QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".pdf") : name;
}

// The key's name offered beside the sheet's: "sheet.pdf" gives "sheet-key.pdf".
QString KeyNameFor(const QString& sheet) {
    const QFileInfo info(sheet);
    // Only the last suffix is dropped: "week.3.pdf" gives "week.3-key.pdf".
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-key.pdf");
}

} // namespace

WorksheetDialog::WorksheetDialog(const Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("WorksheetDialog"));
    setWindowTitle(Tr(QT_TRANSLATE_NOOP("Classroom", "Make a worksheet")));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    BuildChoices(form);
    layout->addLayout(form);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(status_);
    BuildButtons(layout);
    // Comes after the fields exist, as setting one can run MatchLevel, which reads the operation
    // boxes and Max Value together.
    ShowChoices(settings);
    FitOnScreen(this, sizeHint());
}

void WorksheetDialog::BuildChoices(QFormLayout* form) {
    count_ = new SpinField(1, MaxWorksheetProblems, this);
    count_->setObjectName(QStringLiteral("count"));
    form->addRow(Tr(QT_TRANSLATE_NOOP("Classroom", "&Problems:")), count_);
    level_ = new QComboBox(this);
    level_->setObjectName(QStringLiteral("level"));
    level_->addItem(Tr(QT_TRANSLATE_NOOP("Classroom", "Your own choice")));
    // Entry 0 is the own choice, so Levels[i] sits at entry i + 1; LevelChosen and MatchLevel
    // count on that shift.
    for (std::size_t i = 0; i < Levels.size(); ++i)
        level_->addItem(LevelDescription(i));
    // Qt emits activated only when the user picks an entry, so MatchLevel can set the index
    // without calling LevelChosen.
    connect(level_, &QComboBox::activated, this, &WorksheetDialog::LevelChosen);
    form->addRow(Tr(QT_TRANSLATE_NOOP("Classroom", "&Level:")), level_);
    form->addRow(QCoreApplication::translate("TForm2", "Allowed Operations"), BuildOperations());
    maxVal_ = new SpinField(MaxValSetting.OfferedLow, MaxValSetting.OfferedHigh, this);
    maxVal_->setObjectName(QStringLiteral("maxValue"));
    maxVal_->setAccessibleName(QCoreApplication::translate("TForm2", "Max Value"));
    connect(maxVal_, &QSpinBox::valueChanged, this, &WorksheetDialog::MatchLevel);
    form->addRow(QCoreApplication::translate("TForm2", "Max Value"), maxVal_);
    QWidget* seedRow = BuildSeed();
    form->addRow(Tr(QT_TRANSLATE_NOOP("Classroom", "S&eed:")), seedRow);
    // Alt+E goes to the field, not to the row that holds it.
    if (auto* label = qobject_cast<QLabel*>(form->labelForField(seedRow)))
        label->setBuddy(seed_);
    form->addRow(Tr(QT_TRANSLATE_NOOP("Classroom", "Answer key:")), BuildKey());
}

QWidget* WorksheetDialog::BuildOperations() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    // Box i stands for OpChars[i]; ShowChoices, LevelChosen and Chosen walk the boxes in the same
    // order.
    for (std::size_t i = 0; i < OpChars.size(); ++i) {
        ops_[i] = new QCheckBox(OpText(OpChars[i]), box);
        ops_[i]->setObjectName(QStringLiteral("op%1").arg(i));
        connect(ops_[i], &QCheckBox::toggled, this, &WorksheetDialog::MatchLevel);
        row->addWidget(ops_[i]);
    }
    row->addStretch();
    return box;
}

QWidget* WorksheetDialog::BuildSeed() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    seed_ = new QLineEdit(box);
    seed_->setObjectName(QStringLiteral("seed"));
    // The label names the row; the field needs its own name for a reader.
    seed_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Classroom", "Seed")));
    // Keeps typing to at most 20 digits, the length of the largest 64-bit number, but lets through
    // 20-digit numbers above it; Seed turns those down.
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,20}")), seed_));
    seed_->setText(QString::number(ChosenSeed(std::nullopt)));
    auto* fresh = new QPushButton(Tr(QT_TRANSLATE_NOOP("Classroom", "&New seed")), box);
    fresh->setObjectName(QStringLiteral("newSeed"));
    // Push buttons in a dialog are auto-default, so Enter in the seed field could otherwise press
    // this one and replace the seed just typed.
    fresh->setAutoDefault(false);
    connect(fresh, &QPushButton::clicked, this,
            [this] { seed_->setText(QString::number(ChosenSeed(std::nullopt))); });
    row->addWidget(seed_, 1);
    row->addWidget(fresh);
    return box;
}

QWidget* WorksheetDialog::BuildKey() {
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    keyAtEnd_ =
        new QRadioButton(Tr(QT_TRANSLATE_NOOP("Classroom", "At the en&d of the sheet")), box);
    keyAtEnd_->setObjectName(QStringLiteral("keyAtEnd"));
    keyApart_ = new QRadioButton(
        Tr(QT_TRANSLATE_NOOP("Classroom", "&Apart: a file or print job of its own")), box);
    keyApart_->setObjectName(QStringLiteral("keyApart"));
    keyAtEnd_->setChecked(true);
    column->addWidget(keyAtEnd_);
    column->addWidget(keyApart_);
    return box;
}

void WorksheetDialog::BuildButtons(QVBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role leaves the dialog open after a click, so one sheet can be both saved and
    // printed; Close has the reject role instead.
    auto* save = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Classroom", "&Save PDF...")),
                                    QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("savePdf"));
    auto* print = buttons->addButton(Tr(QT_TRANSLATE_NOOP("Classroom", "P&rint...")),
                                     QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("print"));
    connect(save, &QPushButton::clicked, this, &WorksheetDialog::AskSave);
    connect(print, &QPushButton::clicked, this, &WorksheetDialog::AskPrint);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void WorksheetDialog::ShowChoices(const Settings& settings) {
    count_->SetValue(settings.ProblemsPerSet);
    for (std::size_t i = 0; i < OpChars.size(); ++i)
        ops_[i]->setChecked(settings.OpsAllowed.Contains(OpChars[i]));
    maxVal_->SetValue(settings.MaxVal);
    // Needed besides the signals: boxes that already hold the settings' values emit nothing when
    // set, and the level box could stay at entry 0.
    MatchLevel();
}

void WorksheetDialog::LevelChosen(int index) {
    if (index <= 0)
        return;
    const Level& level = Levels[static_cast<std::size_t>(index - 1)];
    // The changes below signal MatchLevel. Halfway through, the new operations stand beside the
    // old Max Value, which may match another level or none, and the box would jump off the
    // teacher's pick.
    matching_ = true;
    const OpSet ops = LevelOps(level);
    for (std::size_t i = 0; i < OpChars.size(); ++i)
        ops_[i]->setChecked(ops.Contains(OpChars[i]));
    maxVal_->SetValue(level.MaxVal);
    matching_ = false;
}

// The level the operations and Max Value make, or "Your own choice".
void WorksheetDialog::MatchLevel() {
    if (matching_)
        return;
    // LevelOf gives an index into Levels or nothing: index 2 selects entry 3, no match entry 0.
    const auto level = LevelOf(Chosen());
    level_->setCurrentIndex(level ? static_cast<int>(*level) + 1 : 0);
}

Settings WorksheetDialog::Chosen() const {
    // Starts from the settings the dialog was given, so that those it has no field for keep their
    // values.
    Settings chosen = settings_;
    chosen.OpsAllowed.Clear();
    for (std::size_t i = 0; i < OpChars.size(); ++i)
        if (ops_[i]->isChecked())
            chosen.OpsAllowed.Insert(OpChars[i]);
    chosen.MaxVal = maxVal_->Value();
    return chosen;
}

std::optional<uint64_t> WorksheetDialog::Seed() const {
    bool ok = false;
    // Conversion fails on empty text and on overflow: 18446744073709551615 is taken,
    // 18446744073709551616 gives no seed.
    const qulonglong seed = seed_->text().toULongLong(&ok);
    return ok ? std::optional<uint64_t>(seed) : std::nullopt;
}

std::optional<WorksheetContent> WorksheetDialog::Content() {
    const Settings chosen = Chosen();
    const auto seed = Seed();
    if (chosen.OpsAllowed.Empty()) {
        Tell(Tr(QT_TRANSLATE_NOOP("Classroom", "Choose at least one operation.")));
        return std::nullopt;
    }
    if (!seed) {
        Tell(Tr(QT_TRANSLATE_NOOP("Classroom",
                                  "The seed is a whole number from 0 to 18446744073709551615.")));
        return std::nullopt;
    }
    try {
        // A seed is given here, so drawing again from unchanged fields makes the same sheet;
        // AskSave followed by SaveTo relies on it.
        return SheetContent(chosen, seed, count_->Value());
    } catch (const SheetError& e) {
        Tell(e.Text());
        return std::nullopt;
    }
}

void WorksheetDialog::AskSave() {
    // Only a check, so that no file name is asked for when there is no sheet to save. The content
    // is dropped, and SaveTo draws it again.
    if (!Content())
        return;
    const QString sheet = QFileDialog::getSaveFileName(
        this, Tr(QT_TRANSLATE_NOOP("Classroom", "Save the worksheet")),
        Tr(QT_TRANSLATE_NOOP("Classroom", "worksheet")) + QStringLiteral(".pdf"), PdfFilter());
    if (sheet.isEmpty())
        return;
    QString key;
    if (keyApart_->isChecked()) {
        key = QFileDialog::getSaveFileName(
            this, Tr(QT_TRANSLATE_NOOP("Classroom", "Save the answer key")),
            KeyNameFor(WithPdfSuffix(sheet)), PdfFilter());
        // Cancelling the key's name gives up the whole save; neither file has been opened yet.
        if (key.isEmpty())
            return;
    }
    SaveTo(WithPdfSuffix(sheet), key.isEmpty() ? QString() : WithPdfSuffix(key));
}

void WorksheetDialog::SaveTo(const QString& sheet, const QString& key) {
    const auto content = Content();
    if (!content)
        return;
    OutputFile sheetFile(sheet);
    std::optional<OutputFile> keyFile;
    // An empty key name, not the radio button, puts the key at the end of the sheet: keyFile stays
    // empty and a null pointer is passed on.
    if (!key.isEmpty())
        keyFile.emplace(key);
    try {
        OpenSheetFiles(sheetFile, keyFile ? &*keyFile : nullptr);
        WriteWorksheetPdf(sheetFile, keyFile ? &*keyFile : nullptr, *content,
                          LocalePaperSize(QLocale()));
    } catch (const OutputFileError& e) {
        Tell(QString::fromUtf8(e.what()));
        return;
    }
    Tell(Tr(QT_TRANSLATE_NOOP("Classroom", "Saved as %1.")).arg(sheetFile.ShownName()));
}

void WorksheetDialog::AskPrint() {
    if (!Content())
        return;
    // PrintThroughDialog can throw, and an exception must not pass out of a slot into Qt's event
    // loop. Its false, for a cancelled dialog, is ignored.
    RunGuarded(this, [this] {
        PrintThroughDialog(this, QCoreApplication::translate("Worksheet", "Quorvale worksheet"),
                           [this](QPagedPaintDevice& printer) { return PrintOn(printer); });
    });
}

bool WorksheetDialog::PrintOn(QPagedPaintDevice& printer) {
    const auto content = Content();
    // False would reach PrintThroughDialog as a printer failure and raise the wrong error.
    if (!content)
        return true; // the reason is shown
    if (!PrintWorksheet(printer, *content, keyApart_->isChecked()))
        return false;
    Tell(Tr(QT_TRANSLATE_NOOP("Classroom", "Sent to the printer.")));
    return true;
}

void WorksheetDialog::Tell(const QString& text) {
    status_->setText(text);
    // A window does not grow by itself for a label that wraps.
    layout()->activate();
    // Only ever grows the window: at 400 high with 430 needed it becomes 430, and a shorter text
    // later leaves it there.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

} // namespace quorvale
