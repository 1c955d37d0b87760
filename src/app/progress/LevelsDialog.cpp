/*
 * Offers one radio button for each entry of Levels and reports the index of the one picked. The
 * button's id in the group is the level's index, and this ties the constructor, showEvent and
 * Chosen together. Each showing marks the level that the current settings make, and Chosen reads
 * the checked id back. Nothing is saved here: the caller applies the choice after the dialog is
 * accepted.
 */
#include "LevelsDialog.h"

#include "AppSettings.h"
#include "LevelNames.h"
#include "Levels.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvale {

LevelsDialog::LevelsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LevelsDialog"));
    setWindowTitle(tr("Levels"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Choose a level. It sets the operations and the largest "
                                    "value; Options shows them, and you can still change them "
                                    "there."),
                                 this));
    layout->itemAt(0)->widget()->setProperty("wordWrap", true);
    group_ = new QButtonGroup(this);
    for (std::size_t i = 0; i < Levels.size(); ++i) {
        auto* button = new QRadioButton(LevelDescription(i), this);
        group_->addButton(button, static_cast<int>(i));
        layout->addWidget(button);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void LevelsDialog::showEvent(QShowEvent* event) {
    // The level the settings in force make, if they make one.
    const auto current = LevelOf(CurrentSettings());
    // An exclusive group does not let its checked button be unchecked, so a mark from an earlier
    // showing would stay when the settings now make no level.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(current && group_->id(b) == static_cast<int>(*current));
    group_->setExclusive(true);
    if (QAbstractButton* b =
            current ? group_->button(static_cast<int>(*current)) : group_->button(0))
        b->setFocus();
    QDialog::showEvent(event);
}

std::optional<std::size_t> LevelsDialog::Chosen() const {
    const int id = group_->checkedId();
    // The id is -1 when no button is checked, as when the settings make no level and OK is pressed
    // without a pick.
    if (id < 0)
        return std::nullopt;
    return static_cast<std::size_t>(id);
}

} // namespace quorvale
