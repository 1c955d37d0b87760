// The class's chart: its average score at each set, by set number. Made in
// one place (MakeClassChart) and called from one, so that the chart the
// Progress window draws can take its place there.
#pragma once

#include <QWidget>
#include <vector>

namespace quorvale {

// percentBySet[i] is the class's average share at set i + 1.
QWidget* MakeClassChart(const std::vector<double>& percentBySet, QWidget* parent);

} // namespace quorvale
