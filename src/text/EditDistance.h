#pragma once

#include <QStringView>

/// The number of edits (a unit inserted, deleted or replaced, or two neighbours swapped) that turn a
/// into b, when it is at most maxEdits; maxEdits + 1 otherwise. The restricted Damerau–Levenshtein
/// distance (no unit edited twice), computed only within maxEdits of the diagonal and given up as soon
/// as every alignment needs more (Ukkonen's cut-off), so a far pair costs little.
int BoundedEditDistance(QStringView a, QStringView b, int maxEdits);
