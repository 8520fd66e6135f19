#pragma once

#include <QObject>
#include <QRect>
#include <QString>

struct InterfaceTexts;
class QLabel;
class QProgressBar;
class QWidget;

/// The status line under the search row: the count label (lblResultsCount) and the progress bar of a
/// search through notes (progressSearch). Both stand in the window at their designed positions; this
/// object creates them there and is their only writer.
class StatusLine : public QObject {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* window);

    /// Writes what a screen reader says for the count label and the progress bar.
    void retranslate(const InterfaceTexts& texts);
    /// Shows text in the count label, which grows with the text up to the search row's width.
    void setCountText(const QString& text);
    /// Has screen readers speak the count label's text now, wherever the focus is (after a search).
    void announceCount();
    /// Has screen readers speak `text` now, through the same notification as the count, without
    /// changing what the count label shows.
    void announce(const QString& text);
    /// Lines the progress bar up under the search row and bounds the count label by its width.
    void alignUnder(const QRect& searchRow);
    /// Shows the empty progress bar in the colours of a search through notes.
    void startProgress();
    /// Advances the bar by one step (never past its end) and lets the window repaint.
    void stepProgress();
    /// Hides the bar and gives it its ordinary colours again.
    void stopProgress();

private:
    void DisableThemesApp();
    void EnableThemesApp();

    QLabel* lblResultsCount;
    QProgressBar* progressSearch;
    int m_maxCountWidth = 500;
};
