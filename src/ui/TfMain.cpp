#include "ui/TfMain.h"

#include "search/Listing.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TfMain::TfMain(const ProductConfig& config, const ContentModule& content, QWidget* parent)
    : QWidget(parent), m_config(config) {
    setObjectName(QStringLiteral("fMain"));
    setWindowTitle(m_config.strProductTitle_IntA);
    m_store.LoadGlossary(m_config, content);
    lvResults = new QTreeWidget(this);
    lvResults->setObjectName(QStringLiteral("lvResults"));
    lvResults->setColumnCount(2);
    lvResults->header()->hide();
    lvResults->setRootIsDecorated(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvResults);
    for (const ResultRow& r :
         FirstLetterRows(m_store, DisplayOrder::AB, m_config.strStartLetter, m_config.iNumbOfLanguages))
        lvResults->addTopLevelItem(new QTreeWidgetItem(QStringList{r.caption, r.subItem}));
    lvResults->setColumnWidth(0, 245);
    resize(517, 411);
}
