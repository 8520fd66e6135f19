/*
 * Fills the distance table row by row in three rotating rows of one buffer, computing only the
 * cells within k of the diagonal and leaving the rest at k + 1.
 */
#include "text/EditDistance.h"

#include <algorithm>
#include <vector>

int BoundedEditDistance(QStringView a, QStringView b, int maxEdits) {
    const int k = std::max(maxEdits, 0);
    const int far = k + 1;
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    // Each unit of length difference costs one insertion, so "abc" against "a" with k = 1 returns
    // 2.
    if (std::abs(n - m) > k)
        return far;
    if (k == 0)
        return a == b ? 0 : far;

    // Three rows of the table, cells outside the band held at `far`.
    std::vector<int> rows(size_t(3 * (m + 1)), far);
    int* before = rows.data();         // row i - 2
    int* previous = before + (m + 1);  // row i - 1
    int* current = previous + (m + 1); // row i
    for (int j = 0; j <= std::min(m, k); ++j)
        previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        const int from = std::max(1, i - k);
        const int to = std::min(m, i + k);
        // The reused row still holds row i - 3.
        std::fill(current, current + m + 1, far);
        if (i <= k)
            current[0] = i;
        int rowBest = current[0] <= k ? current[0] : far;
        for (int j = from; j <= to; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[j - 2] + 1);
            current[j] = std::min(d, far);
            rowBest = std::min(rowBest, current[j]);
        }
        // No later row can fall below this row's least value.
        if (rowBest > k)
            return far;
        int* const reused = before;
        before = previous;
        previous = current;
        current = reused;
    }
    // After the last swap, previous is row n.
    return std::min(previous[m], far);
}
