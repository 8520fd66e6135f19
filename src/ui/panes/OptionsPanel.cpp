#include "ui/panes/OptionsPanel.h"

#include "product/InterfaceTable.h"
#include "product/ProductConfig.h"
#include "ui/widgets/Accessibility.h"
#include "ui/widgets/ControlFactory.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

using controls::makeCheckBox;
using controls::makeGroup;
using controls::makeRadio;
using controls::setHeight;
using controls::setTop;

OptionsPanel::OptionsPanel(QWidget* parent) : QFrame(parent) {
    controls::named(this, "pOptions");
    accessibility::setRole(*this, accessibility::Role::Pane);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setGeometry(8, 266, 500, 112);
    gbSearchOptions = makeGroup(this, "gbSearchOptions", 13);
    chkWholeWordsOnly = makeCheckBox(gbSearchOptions, "chkWholeWordsOnly", 20);
    chkCaseSensitive = makeCheckBox(gbSearchOptions, "chkCaseSensitive", 41);
    chkIgnoreAccents = makeCheckBox(gbSearchOptions, "chkIgnoreAccents", 62);
    chkIgnoreAccents->hide();
    gbSearchIn = makeGroup(this, "gbSearchIn", 175);
    chkSearchInLang1 = makeCheckBox(gbSearchIn, "chkSearchInLang1", 20);
    chkSearchInLang1->setChecked(true);
    chkSearchInLang2 = makeCheckBox(gbSearchIn, "chkSearchInLang2", 41);
    chkSearchInLang2->setChecked(true);
    chkSearchInNotes = makeCheckBox(gbSearchIn, "chkSearchInNotes", 62);
    chkSearchInNotes->hide();
    gbInterface = makeGroup(this, "gbInterface", 336);
    rbIntLang1 = makeRadio(gbInterface, "rbIntLang1", QRect(1, 20, 148, 25));
    rbIntLang1->setChecked(true);
    rbIntLang2 = makeRadio(gbInterface, "rbIntLang2", QRect(1, 41, 148, 25));
    chkOnTop = makeCheckBox(gbInterface, "chkOnTop", 62);

    // chkWholeWordsOnlyClick, chkCaseSensitiveClick and chkIgnoreAccentsClick only say that an option
    // changed; rbIntLang1Click and rbIntLang2Click, that an interface was chosen.
    connect(chkWholeWordsOnly, &QCheckBox::toggled, this, &OptionsPanel::optionChanged);
    connect(chkCaseSensitive, &QCheckBox::toggled, this, &OptionsPanel::optionChanged);
    connect(chkIgnoreAccents, &QCheckBox::toggled, this, &OptionsPanel::optionChanged);
    connect(chkSearchInLang1, &QCheckBox::toggled, this, &OptionsPanel::chkSearchInLang1Click);
    connect(chkSearchInLang2, &QCheckBox::toggled, this, &OptionsPanel::chkSearchInLang2Click);
    controls::whenTicked(rbIntLang1, this, &OptionsPanel::interfaceChosen);
    controls::whenTicked(rbIntLang2, this, &OptionsPanel::interfaceChosen);
    connect(chkOnTop, &QCheckBox::toggled, this, &OptionsPanel::chkOnTopClick);
}

SearchOptions OptionsPanel::searchOptions() const {
    return SearchOptions{.wholeWords = chkWholeWordsOnly->isChecked(),
                         .caseSensitive = chkCaseSensitive->isChecked(),
                         .ignoreAccents = chkIgnoreAccents->isChecked(),
                         .inLangA = chkSearchInLang1->isChecked(),
                         .inLangB = chkSearchInLang2->isChecked(),
                         .inNotes = chkSearchInNotes->isChecked()};
}

Interface OptionsPanel::chosenInterface() const {
    return rbIntLang1->isChecked() ? Interface::A : Interface::B;
}

OptionsPanel::Saving OptionsPanel::applyCompactLayout(const ProductConfig& config) {
    Saving saving;
    gbInterface->move(gbSearchIn->x(), gbInterface->y());
    if (config.blnKeepSearchInGroup) {
        setHeight(gbSearchIn, 43);
        setHeight(gbInterface, 43);
        setTop(gbInterface, gbSearchIn->y() + 48);
        setTop(chkSearchInNotes, 17);
        setTop(chkOnTop, 17);
    } else {
        gbSearchIn->hide();
        if (config.iNumbOfLanguages == 1) {
            setTop(chkOnTop, 17);
            setHeight(gbInterface, 70);
            setHeight(gbSearchOptions, 70);
            saving.height = 21;
            setHeight(this, height() - saving.height);
        }
    }
    saving.width = gbSearchOptions->width() + 8;
    controls::setWidth(this, width() - saving.width);
    return saving;
}

void OptionsPanel::applyConfiguration(const ProductConfig& config) {
    if (config.blnShowIgnoreAccents) {
        chkIgnoreAccents->show();
        chkIgnoreAccents->setChecked(true);
    }
    if (config.blnShowNotes && config.blnSearchInNotes)
        chkSearchInNotes->show();
    if (config.iNumbOfLanguages == 1) {
        for (QWidget* w : {static_cast<QWidget*>(chkSearchInLang1), static_cast<QWidget*>(chkSearchInLang2),
                           static_cast<QWidget*>(rbIntLang1), static_cast<QWidget*>(rbIntLang2)})
            w->hide();
    }
    if (config.intA.strOwnLangName == config.strLangAName_IntB) {
        if (!config.blnCompactLayout)
            setTop(chkOnTop, rbIntLang1->y());
        rbIntLang1->hide();
        rbIntLang2->hide();
    }
    // Ticked from the start where the box is the only way notes are searched, or where it stands alone.
    if (config.blnSearchInNotes != config.blnKeepSearchInGroup)
        chkSearchInNotes->setChecked(true);
}

void OptionsPanel::retranslate(const InterfaceTexts& texts) {
    const InterfaceTable& T = texts.table;
    chkSearchInLang1->setText(texts.langAName);
    chkSearchInLang2->setText(texts.langBName);
    rbIntLang1->setText(texts.langAName);
    rbIntLang2->setText(texts.langBName);
    gbSearchIn->setTitle(T.strSearchInGroup + texts.captionPadding);
    gbSearchOptions->setTitle(T.strSearchOptionsGroup + texts.captionPadding);
    gbInterface->setTitle(T.strInterfaceGroup + texts.captionPadding);
    chkOnTop->setText(T.strOnTop);
    chkSearchInNotes->setText(texts.notesCaption);
    chkWholeWordsOnly->setText(T.strWholeWordsOnly);
    chkCaseSensitive->setText(T.strCaseSensitive);
    chkIgnoreAccents->setText(T.strIgnoreAccents);

    // The group titles are spoken without their padding; the boxes and buttons by their captions.
    using controls::setSpokenText;
    setSpokenText(this, T.strAccOptionsPane);
    setSpokenText(gbSearchOptions, T.strSearchOptionsGroup);
    setSpokenText(chkWholeWordsOnly, QString());
    setSpokenText(chkCaseSensitive, QString());
    setSpokenText(chkIgnoreAccents, T.strIgnoreAccents);
    setSpokenText(gbSearchIn, T.strSearchInGroup);
    setSpokenText(chkSearchInLang1, QString(), T.strAccSearchInLangDesc);
    setSpokenText(chkSearchInLang2, QString(), T.strAccSearchInLangDesc);
    setSpokenText(chkSearchInNotes, texts.notesCaption);
    setSpokenText(gbInterface, T.strInterfaceGroup);
    setSpokenText(rbIntLang1, QString(), T.strAccInterfaceLangDesc);
    setSpokenText(rbIntLang2, QString(), T.strAccInterfaceLangDesc);
    setSpokenText(chkOnTop, QString(),
                  m_stayOnTopAvailable ? T.strAccOnTopDesc : T.strAccOnTopUnavailableDesc);
    chkOnTop->setToolTip(m_stayOnTopAvailable ? QString() : T.strAccOnTopUnavailableDesc);
    m_retickedPrefix = T.strAccLangRetickedPrefix;
    m_retickedSuffix = T.strAccLangRetickedSuffix;
    m_onTopUnavailable = T.strAccOnTopUnavailableDesc;
}

bool OptionsPanel::chooseInterface(Interface intLang) {
    QRadioButton* button = intLang == Interface::A ? rbIntLang1 : rbIntLang2;
    if (button->isHidden())
        return false;
    button->setChecked(true);
    return true;
}

void OptionsPanel::disableStayOnTop() {
    m_stayOnTopAvailable = false;
    chkOnTop->setChecked(false);
    chkOnTop->setEnabled(false);
    chkOnTop->setAccessibleDescription(m_onTopUnavailable);
    chkOnTop->setToolTip(m_onTopUnavailable);
}

void OptionsPanel::swapLanguageRows() {
    const int top1 = chkSearchInLang1->y();
    setTop(chkSearchInLang1, chkSearchInLang2->y());
    setTop(chkSearchInLang2, top1);
    // The tab order follows the rows of the search-in group.
    if (chkSearchInLang1->y() < chkSearchInLang2->y())
        setTabOrder(chkSearchInLang1, chkSearchInLang2);
    else
        setTabOrder(chkSearchInLang2, chkSearchInLang1);
}

void OptionsPanel::chkSearchInLang1Click() {
    keepOneLanguage(chkSearchInLang2);
    Q_EMIT optionChanged();
}
void OptionsPanel::chkSearchInLang2Click() {
    keepOneLanguage(chkSearchInLang1);
    Q_EMIT optionChanged();
}

void OptionsPanel::keepOneLanguage(QCheckBox* other) {
    if (chkSearchInLang1->isChecked() || chkSearchInLang2->isChecked())
        return;
    other->setChecked(true);
    // The box the user unticked is the one a screen reader reads; the other one changed unseen.
    Q_EMIT announcement(m_retickedPrefix + other->text() + m_retickedSuffix);
}

void OptionsPanel::chkOnTopClick() {
    Q_EMIT stayOnTopToggled(chkOnTop->isChecked());
}
