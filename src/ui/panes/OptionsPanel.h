#pragma once

#include "product/InterfaceTable.h"
#include "search/Listing.h"

#include <QFrame>
#include <QString>

struct ProductConfig;
class QGroupBox;
class QCheckBox;
class QRadioButton;

/// The options panel (pOptions): the search options, the languages to search in and the interface
/// group with the stay-on-top box. It gives the ticked options as one value and tells the window when
/// an option, the interface or the stay-on-top choice changes.
class OptionsPanel : public QFrame {
    Q_OBJECT
public:
    explicit OptionsPanel(QWidget* parent);

    /// The ticked options. inNotes is the notes box's tick alone: whether notes may be searched at all
    /// is the configuration's to say.
    SearchOptions searchOptions() const;
    /// The interface whose button is ticked.
    Interface chosenInterface() const;

    /// What the compact layout takes from the other panes: their width and, in some configurations,
    /// their height.
    struct Saving {
        int width = 0;
        int height = 0;
    };
    /// Stacks the interface group under the search-in group (or drops the latter) and says how much
    /// narrower and lower the window becomes.
    Saving applyCompactLayout(const ProductConfig& config);
    /// Shows, hides and ticks the boxes as the configuration asks.
    void applyConfiguration(const ProductConfig& config);
    /// Writes the interface's texts and what a screen reader says for the panel's controls.
    void retranslate(const InterfaceTexts& texts);
    /// Exchanges the rows of the two languages in the search-in group, tab order included, so that the
    /// interface's own language comes first.
    void swapLanguageRows();
    /// Ticks the button of `intLang` where the interface buttons are offered (interfaceChosen follows);
    /// returns whether it did.
    bool chooseInterface(Interface intLang);
    /// Disables the stay-on-top box where the window system cannot keep a window above the others; its
    /// description says why.
    void disableStayOnTop();

Q_SIGNALS:
    /// A search option or a language to search in changed.
    void optionChanged();
    /// The other interface was chosen.
    void interfaceChosen();
    void stayOnTopToggled(bool onTop);
    /// Something the user did not see happen and a screen reader should say, in the interface's language.
    void announcement(const QString& text);

private:
    void chkSearchInLang1Click();
    void chkSearchInLang2Click();
    void chkOnTopClick();
    /// At least one language is always searched: unticking the last one ticks `other` again, and says so.
    void keepOneLanguage(QCheckBox* other);

    QGroupBox* gbSearchOptions;
    QCheckBox* chkWholeWordsOnly;
    QCheckBox* chkCaseSensitive;
    QCheckBox* chkIgnoreAccents;
    QGroupBox* gbSearchIn;
    QCheckBox* chkSearchInLang1;
    QCheckBox* chkSearchInLang2;
    QCheckBox* chkSearchInNotes;
    QGroupBox* gbInterface;
    QRadioButton* rbIntLang1;
    QRadioButton* rbIntLang2;
    QCheckBox* chkOnTop;
    bool m_stayOnTopAvailable = true;
    QString m_retickedPrefix;
    QString m_retickedSuffix;
    QString m_onTopUnavailable;
};
