#pragma once

#include "glossary/GlossaryStore.h"
#include "product/ProductConfig.h"

#include <QWidget>

class QTreeWidget;

/// The glossary's main window.
class TfMain : public QWidget {
public:
    TfMain(const ProductConfig& config, const ContentModule& content, QWidget* parent = nullptr);

private:
    ProductConfig m_config;
    GlossaryStore m_store;
    QTreeWidget* lvResults = nullptr;
};
