/*
 * Asks for a sheet code and turns it into a sheet key, or tells why it cannot. OK leads to
 * TryAccept, which reads the field and either stores the key and closes the dialog or shows the
 * reason in a label and leaves the dialog open. FitToText then makes room for that label. The tool
 * tip at the end goes the other way, from a key to its code.
 */
#include "SheetCodeDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvale {

SheetCodeDialog::SheetCodeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SheetCodeDialog"));
    setWindowTitle(tr("Sheet code"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(tr("Type the sheet code printed on your worksheet. You get its "
                                 "problems in its order, to check your work; your Options stay "
                                 "as they are."),
                              this);
    prompt->setWordWrap(true);
    layout->addWidget(prompt);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("SheetCodeField"));
    field_->setAccessibleName(tr("Sheet code"));
    prompt->setBuddy(field_);
    layout->addWidget(field_);
    trouble_ = new QLabel(this);
    trouble_->setObjectName(QStringLiteral("SheetCodeTrouble"));
    trouble_->setWordWrap(true);
    trouble_->setStyleSheet(QStringLiteral("color: #a00000"));
    // Hidden, the label takes no room in the layout until a code is refused.
    trouble_->hide();
    layout->addWidget(trouble_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes through TryAccept instead of straight to accept, which would close the dialog on an
    // unreadable code as well.
    connect(buttons, &QDialogButtonBox::accepted, this, &SheetCodeDialog::TryAccept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

QString SheetCodeDialog::TroubleText(const CodeReading& reading) {
    switch (reading.Trouble) {
    case CodeTrouble::None:
        return {};
    case CodeTrouble::Empty:
        return tr("Type the code first.");
    case CodeTrouble::StrangeCharacter:
        return tr("A sheet code has no \"%1\": it uses the digits and the capital letters but "
                  "I, L, O and U.")
            .arg(QString::fromLatin1(&reading.Strange, 1));
    // The length 1 is needed because Strange is a single character with no terminating zero after
    // it.
    case CodeTrouble::TooShort:
        return tr("This code is too short for a sheet code.");
    case CodeTrouble::TooLong:
        return tr("This code is too long for a sheet code.");
    case CodeTrouble::Mistyped:
        // Leaves the switch for the general text below, which also serves as the return for a
        // value no case names.
        break;
    }
    return tr("This is not a sheet code: a character is wrong, missing or extra. Check it "
              "against your worksheet.");
}

void SheetCodeDialog::TryAccept() {
    const CodeReading reading = ReadSheetCode(field_->text().toLatin1().toStdString());
    // A character outside Latin-1 is no code character either.
    const bool foreign = field_->text().toLatin1() != field_->text().toUtf8();
    // The two encodings agree only for plain ASCII: "é" is one byte in Latin-1 and two in UTF-8,
    // so it counts as foreign too.
    if (!reading.Key || foreign) {
        // Foreign text is tested first because the reading was made from converted bytes, and
        // could name a "?" the learner never typed.
        trouble_->setText(foreign ? TroubleText(CodeReading{std::nullopt, CodeTrouble::Mistyped, 0})
                                  : TroubleText(reading));
        trouble_->show();
        FitToText();
        // With the whole text selected, the next key typed replaces the refused code.
        field_->selectAll();
        field_->setFocus();
        return;
    }
    // Stored before accept, so that whoever reacts to the dialog closing already finds the key;
    // after a cancel it stays empty.
    chosen_ = reading.Key;
    accept();
}

void SheetCodeDialog::FitToText() {
    // A window does not grow by itself for a label that wraps: shown, the
    // reason would squeeze the instructions above it.
    layout()->activate();
    // The height is asked for at the present width, since that decides where the labels wrap. The
    // dialog only grows: if 180 is needed and it has 150 it becomes 180, but at 200 it is left
    // alone.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

QString SheetToolTip(const SheetKey& sheet) {
    // A key for which no code can be made still gets a tip, with its seed alone.
    const auto code = MakeSheetCode(sheet);
    if (!code)
        return SheetCodeDialog::tr("Seed %1").arg(sheet.Seed);
    return SheetCodeDialog::tr("Sheet code %1: type it with \"Sheet code...\" in the menu of the "
                               "right mouse button (or Ctrl+K) to get the same problems in the "
                               "same order. Seed %2.")
        .arg(QString::fromStdString(*code))
        .arg(sheet.Seed);
}

} // namespace quorvale
