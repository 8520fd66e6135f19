#include "ui/panes/StatusLine.h"

#include "product/InterfaceTable.h"
#include "ui/platform/Platform.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ControlFactory.h"

#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace {
constexpr int kCountLabelMinWidth = 74;
} // namespace

StatusLine::StatusLine(QWidget* window)
    : QObject(window), lblResultsCount(controls::named(new QLabel(window), "lblResultsCount")),
      progressSearch(controls::named(new QProgressBar(window), "progressSearch")) {
    lblResultsCount->setGeometry(8, 249, kCountLabelMinWidth, 13);
    progressSearch->setGeometry(120, 248, 272, 17);
    progressSearch->setRange(0, 100);
    progressSearch->setTextVisible(false);
    progressSearch->hide();
    accessibility::markAnnouncer(*lblResultsCount);
}

void StatusLine::retranslate(const InterfaceTexts& texts) {
    // The label is spoken by the count it shows.
    controls::setSpokenText(lblResultsCount, QString(), texts.table.strAccResultsCountDesc);
    controls::setSpokenText(progressSearch, texts.table.strAccProgress);
}

void StatusLine::setCountText(const QString& text) {
    lblResultsCount->setText(text);
    const int width = QFontMetrics(lblResultsCount->font()).horizontalAdvance(text) + 2;
    controls::setWidth(lblResultsCount, std::clamp(width, kCountLabelMinWidth, m_maxCountWidth));
}

void StatusLine::announceCount() {
    accessibility::announce(*lblResultsCount);
}

void StatusLine::announce(const QString& text) {
    accessibility::announce(*lblResultsCount, text);
}

void StatusLine::alignUnder(const QRect& searchRow) {
    m_maxCountWidth = searchRow.width();
    progressSearch->setGeometry(searchRow.x(), progressSearch->y(), searchRow.width(),
                                progressSearch->height());
}

void StatusLine::startProgress() {
    DisableThemesApp();
    progressSearch->setValue(0);
    progressSearch->show();
}

void StatusLine::stepProgress() {
    progressSearch->setValue(std::min(progressSearch->value() + 1, progressSearch->maximum()));
    platform::pumpMessages();
}

void StatusLine::stopProgress() {
    progressSearch->hide();
    EnableThemesApp();
}

void StatusLine::DisableThemesApp() {
    platform::setSearchProgressColours(progressSearch, true);
}
void StatusLine::EnableThemesApp() {
    platform::setSearchProgressColours(progressSearch, false);
}
