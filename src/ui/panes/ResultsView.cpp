#include "ui/panes/ResultsView.h"

#include "ui/panes/ResultsAccessible.h"
#include "ui/panes/ResultsModel.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace {

// The width of the focus ring the style draws around the current row.
constexpr int kRingWidth = 2;

// The height a row needs for a line of the font centred in it as the style centres text, with the
// line's ink whole and `room` pixels clear above and below the ink. The accents over the capitals rise
// above the font's ascent (by three pixels in Tahoma at 11 pixels) and the descenders may go below
// its descent: the line is centred, so the larger overhang counts on both sides.
int rowHeightFor(const QFont& font, int room) {
    const QFontMetrics metrics(font);
    const QRect capitals = metrics.tightBoundingRect(QStringLiteral(u"ÉÀÊÔÅÇ"));
    const QRect descenders = metrics.tightBoundingRect(QStringLiteral("gjpqy"));
    const int above = std::max(0, -capitals.top() - metrics.ascent());
    const int below = std::max(0, std::max(capitals.bottom(), descenders.bottom()) + 1 - metrics.descent());
    return metrics.height() + 2 * (std::max(above, below) + room);
}

// A row's cell as the style draws it (background, selection, focus), its text drawn from the one-line
// layout the model keeps for the cell while its rows are shown. The style's own text drawing laid
// each cell out twice on every paint, once to fit it and once to draw it, and was most of the cost
// of painting the list, which is repainted whole when it is disabled and enabled around every full
// search.
class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The current row carries the focus ring, two pixels inside its edges: the row is as high as
    // the ink of a line of the list's font (accents over the capitals, descenders) with a pixel of
    // room between it and the ring above and below, so that the current row stays the most legible.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), rowHeightFor(option.font, kRingWidth + 1)));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget* widget = cell.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const QString text = std::exchange(cell.text, QString());
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        if (text.isEmpty())
            return;

        QPalette::ColorGroup group =
            cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
            group = QPalette::Inactive;
        const QPalette::ColorRole role =
            cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect =
            style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);

        painter->save();
        painter->setClipRect(cell.rect, Qt::IntersectClip);
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, role));
        const auto* model = qobject_cast<const ResultsModel*>(index.model());
        QStaticText* layout = model ? model->cellLayout(index.row(), index.column()) : nullptr;
        if (layout && cell.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
            cell.direction == Qt::LeftToRight) {
            if (layout->text() != text) {
                layout->setTextFormat(Qt::PlainText);
                layout->setText(text);
                layout->prepare(QTransform(), cell.font);
            }
            // Centred as a one-line text drawn in the rectangle is.
            const qreal top = textRect.top() + (textRect.height() - layout->size().height()) / 2;
            painter->drawStaticText(QPointF(textRect.left(), top), *layout);
        } else {
            painter->drawText(textRect, int(cell.displayAlignment) | Qt::TextSingleLine | Qt::TextDontClip,
                              text);
        }
        painter->restore();
    }
};

} // namespace

ResultsView::ResultsView(QWidget* parent) : QTreeView(parent) {
    setItemDelegate(new RowDelegate(this));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setDragEnabled(false);
    setFrameShape(QFrame::NoFrame);
    setTextElideMode(Qt::ElideNone);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    viewport()->setMouseTracking(true);
    // The two columns are wider together than the room beside the scroll bar, and the list would
    // scroll sideways to show the whole current cell (a click on a translation, Right, a sideways
    // wheel), cutting the first letters off every term with no bar to scroll back. The columns never
    // move: the sideways position is held at its start.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value != 0)
            horizontalScrollBar()->setValue(0);
    });
    // The mouse opens the row menu from a right press on a selected row; the keyboard through the
    // context menu request, handled here and not passed on to the window.
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

QAccessibleInterface* ResultsView::createAccessibleInterface() {
    return new ResultsAccessible(this);
}

int ResultsView::itemIndex() const {
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void ResultsView::selectRow(int r) {
    const QModelIndex index = model()->index(r, 0);
    if (!index.isValid())
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void ResultsView::mousePressEvent(QMouseEvent* event) {
    QTreeView::mousePressEvent(event);
    Q_EMIT mouseDown(event->button(), event->globalPosition().toPoint());
}

void ResultsView::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT mouseMoved(event->position().toPoint(), event->buttons());
    // The list's own drag selection would move the selection while a row is dragged out.
    if (event->buttons() == Qt::NoButton)
        QTreeView::mouseMoveEvent(event);
}

void ResultsView::keyPressEvent(QKeyEvent* event) {
    // The list's own copy would take the raw text of the current cell; the window copies the
    // pointed text of the selected row, as its Copy entry does.
    if (event->matches(QKeySequence::Copy)) {
        event->accept();
        Q_EMIT copyRequested();
        return;
    }
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        event->accept();
        Q_EMIT keyboardMenuRequested(currentRowCorner());
        return;
    }
    // Enter on a row keeps the row and the focus: the list does not pass it on to the window, whose
    // Enter runs the full search and puts the focus back in the search box.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QTreeView::keyPressEvent(event);
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ResultsView::contextMenuEvent(QContextMenuEvent* event) {
    // A right press has already opened the menu (mousePressEvent); the keyboard's request opens it here.
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        Q_EMIT keyboardMenuRequested(currentRowCorner());
}

QPoint ResultsView::currentRowCorner() const {
    const QRect row = visualRect(currentIndex());
    const QPoint local = row.isValid() ? row.bottomLeft() + QPoint(8, 0) : QPoint(0, 0);
    return viewport()->mapToGlobal(local);
}

void ResultsView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    // The list is announced as it takes the focus; its current row is announced after it, so that a
    // screen reader reads the row the arrows will move from, not only the list's name.
    QMetaObject::invokeMethod(this, &ResultsView::announceCurrentCell, Qt::QueuedConnection);
}

void ResultsView::announceCurrentCell() {
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell = table ? table->cellAt(current.row(), 0) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void ResultsView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (hasFocus()) {
        QTreeView::currentChanged(current, previous);
        return;
    }
    // Moved by a listing or by the row search while the focus is in the search box: the rows are
    // repainted as the tree view would, but nothing is announced, so that a screen reader keeps
    // reading what is typed.
    QAbstractItemView::currentChanged(current, previous); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

void ResultsView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    if (hasFocus()) {
        QTreeView::selectionChanged(selected, deselected);
        return;
    }
    QAbstractItemView::selectionChanged(selected, deselected); // NOLINT(bugprone-parent-virtual-call)
}
