#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Skills/Views/RepositoryForm.h"
#include "Skills/Views/SkillCard.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <map>


class ChromeAsyncButton;
class ChromeButton;
class ChromeRow;
class ChromeSearchField;
class QScrollArea;
class QVBoxLayout;
class SelectionSpace;
class SidePanel;
class SkillsModel;
struct SkillEntry;

// The console's skills side panel: "Skills" with a refresh button in its header and the model's
// toasts at its foot, over a scrolling column of the search field, the category chips, "Check
// all updates", the repository form (in "My Skills" only), a note while the first load runs,
// one card per entry the model shows and a footer. It loads the statuses each time it comes on
// screen. Its state is the model's; a card is kept per entry across reloads, so what a card
// holds of its own (an open section, typed text) survives them.
class SkillsPanel : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int contentPadding = 12;
    static constexpr int rowSpacing = 12;
    static constexpr int chipSpacing = 2;
    // The thin scroll indicator under the chips (ThinScrollBar's height).
    static constexpr int chipIndicatorHeight = 6;
    // How far one notch of a mouse wheel moves the chips sideways.
    static constexpr int chipWheelStep = 48;

    SkillsPanel(SkillsModel &model, const ConsoleColors &colors, QWidget *parent = nullptr);
    ~SkillsPanel() override;

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    SidePanel *sidePanel() const { return m_panel; }
    ChromeAsyncButton *refreshButton() const { return m_refresh; }
    ChromeSearchField *searchField() const { return m_search; }
    // One chip per catalog category, in the catalog's order.
    const QList<ChromeRow *> &chips() const { return m_chips; }
    ChromeButton *checkAllButton() const { return m_checkAll; }
    // Present only while "My Skills" is the category.
    RepositoryForm *repositoryForm() const { return m_form; }
    SkillsCaption *loadingNote() const { return m_loadingNote; }
    SkillsCaption *footer() const { return m_footer; }
    // The ids of the entries shown, in order: the model's visible entries.
    const QStringList &shownEntries() const { return m_shown; }
    // The cards shown, in order.
    QList<SkillCard *> cards() const;
    QScrollArea *scrollArea() const { return m_scroll; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void showCategory(bool animated);
    void showCheckingAll();
    void showTexts(); // the panel's own texts in the current language
    void showForm();
    void showEntries();

    QPointer<SkillsModel> m_model;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    SidePanel *m_panel;
    ChromeAsyncButton *m_refresh;
    QScrollArea *m_scroll;
    QVBoxLayout *m_column;
    ChromeSearchField *m_search;
    QScrollArea *m_chipScroll;
    SelectionSpace *m_selection;
    QList<ChromeRow *> m_chips;
    QStringList m_chipIds;
    ChromeButton *m_checkAll;
    QPointer<RepositoryForm> m_form;
    SkillsCaption *m_loadingNote;
    QWidget *m_cardList;
    QVBoxLayout *m_cardColumn;
    SkillsCaption *m_footer;
    // Every entry's card, shown or not, by entry id.
    std::map<QString, QPointer<SkillCard>> m_cards;
    QStringList m_shown;
};
