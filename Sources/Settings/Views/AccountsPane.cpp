/*
 * Fills a form of two sections, one for providers that are connected and one for the rest, and
 * keeps both in step with the account list and the preferences. A change signal from either source
 * asks for a layout, which reads the lists again, reuses or makes a row per provider and hands
 * each section its complete, ordered set of widgets. Two hashes find rows by id, while the
 * sections hold the order, so lookups by id use the former and ordered listings the latter. The
 * note and captions are made once, before the first layout, because that layout already uses them.
 */
#include "Settings/Views/AccountsPane.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/SymbolView.h"
#include "L10n.h"
#include "Settings/Preferences.h"
#include "Settings/Views/AccountRow.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsState.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The first-run note: no buttons, a tinted card in the palette's warning colour.
class SetupNote : public QWidget, public EnvironmentReceiver
{
public:
    explicit SetupNote(const ViewEnvironment &env) : m_env(env)
    {
        m_symbol = new SymbolView(QStringLiteral("sparkles"), 13, QFont::Normal, env.chromePalette.warning);
        auto *title = new SettingsText(L10n::t("Connect an assistant to get started", L10n::locale()), TextTone::primary, 13, QFont::Medium, env);
        auto *body = new SettingsText(
            L10n::t("Quibcrest reads usage from tools already signed in on this computer — it never asks for your password. "
               "Install and sign in to any of Claude Code (the terminal tool, not the Claude app), Cursor (the editor or "
               "cursor-agent), Codex, Antigravity, GLM, Grok, OpenCode, Command Code, GitHub Copilot, Kimi Code, Kiro or a "
               "Gemini API key (via Gemini CLI, OpenCode or Hermes), and its ring appears in the notch.", L10n::locale()),
            TextTone::secondary, 11, QFont::Normal, env);
        auto *keyring = new SettingsText(
            L10n::t("Linux may ask before Quibcrest reads Claude Code's, Antigravity's or cursor-agent's saved login. Background "
               "refreshes never show that question; it appears only when you click Allow access…, and Deny stops Quibcrest "
               "reading that login until you ask again.", L10n::locale()),
            TextTone::secondary, 11, QFont::Normal, env);
        keyring->setContentsMargins(0, 2, 0, 0);
        auto *texts = vstack({title, body, keyring}, 3);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->setSpacing(10);
        layout->addWidget(m_symbol, 0, Qt::AlignTop);
        layout->addWidget(texts, 1);
    }
    // The symbol was built from a bare colour rather than the environment, so its colour is set
    // here by hand. The repaint is needed because paintEvent() draws the card from m_env.
    void setEnvironment(const ViewEnvironment &env) override
    {
        m_env = env;
        m_symbol->setColour(env.chromePalette.warning);
        forwardEnvironment(this, env);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor warning = m_env.chromePalette.warning;
        // With reduced transparency the tint doubles from 0.09 to 0.18 and the card gains an
        // outline; otherwise the faint fill stands alone.
        const bool reduced = m_env.quibcrestReduceTransparency();
        ChromePainting::fill(painter, rect(), 8, withOpacity(warning, reduced ? 0.18 : 0.09));
        if (reduced)
            ChromePainting::strokeInside(painter, rect(), 8, withOpacity(warning, 0.4));
    }

private:
    ViewEnvironment m_env;
    SymbolView *m_symbol;
};

SettingsText *caption(const QString &text, const ViewEnvironment &env)
{
    return new SettingsText(text, TextTone::tertiary, 11, QFont::Normal, env);
}
}

AccountsPane::AccountsPane(SettingsState &state, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_state(state), m_env(env)
{
    m_form = new SettingsForm(env, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);

    m_connected = m_form->addSection(L10n::t("Connected", L10n::locale()));
    m_notConnected = m_form->addSection(L10n::t("Not connected", L10n::locale()));
    m_setupNote = new SetupNote(env);
    // Starts empty because relayout() picks the text, depending on whether anything is connected.
    m_orderCaption = caption(QString(), env);
    m_borrowedCaption = caption(
        L10n::t("Most readings are borrowed from a tool that already holds the account. DeepSeek and MiniMax are the exceptions: "
           "clicking Sign in opens a Quibcrest window for that account, and signing out here clears only that session and "
           "its saved reading.", L10n::locale()),
        env);
    m_notConnectedCaption = caption(L10n::t("These have no ring to place. Switch one on and it joins the end of the list above.", L10n::locale()), env);

    connect(&state, &SettingsState::accountsChanged, this, &AccountsPane::scheduleRelayout);
    connect(&state.preferences(), &Preferences::changed, this, &AccountsPane::scheduleRelayout);
    // Called directly, not scheduled, so the rows exist as soon as the constructor returns.
    relayout();
}

// Gathers a burst of changes into one layout: if three signals arrive in the same turn, the first
// sets the flag and starts the timer, and the other two return at once.
void AccountsPane::scheduleRelayout()
{
    if (m_relayoutPending)
        return;
    m_relayoutPending = true;
    // After the change that asked for it: a row may be the sender of that change.
    QTimer::singleShot(0, this, [this] { relayout(); });
}

void AccountsPane::relayout()
{
    // Cleared before the work starts, so a change signalled during the layout can schedule another
    // one instead of being lost.
    m_relayoutPending = false;
    const AccountList &list = m_state.accounts();
    // Matches one list against its hash. With rows a and b and summaries b, c, it reuses b, makes
    // c, and leaves a behind in the old hash, which is then replaced. Ids need to be unique within
    // a list: a second summary with the same id would find its row already taken and get a new
    // one, and the hash would remember only that.
    const auto arrange = [this](const QList<ProviderSummary> &summaries, QHash<QString, AccountRow *> &rows,
                                bool orderable) {
        QHash<QString, AccountRow *> kept;
        std::vector<QWidget *> ordered;
        for (const ProviderSummary &summary : summaries) {
            AccountRow *row = rows.take(summary.id);
            if (row) {
                row->setProvider(summary);
                row->refresh();
            } else {
                row = new AccountRow(m_state, summary, orderable, m_env);
            }
            kept.insert(summary.id, row);
            ordered.push_back(row);
        }
        rows = kept; // the others go with their frames
        return ordered;
    };

    std::vector<QWidget *> connectedRows = arrange(list.connected(), m_connectedRows, true);
    // Read before the note and captions join the vector, since after that it is never empty.
    const bool nothingConnected = connectedRows.empty();
    m_setupNote->setVisible(list.needsSetup());
    m_orderCaption->setText(nothingConnected ? L10n::t("Nothing is connected, so the notch has no rings to draw.", L10n::locale())
                                             : L10n::t("The notch draws these in this order. Drag one by its handle to move it.", L10n::locale()));
    // The note goes in at every layout, even while hidden, so the first widget of this section is
    // never an account row.
    connectedRows.insert(connectedRows.begin(), m_setupNote);
    connectedRows.push_back(m_orderCaption);
    connectedRows.push_back(m_borrowedCaption);
    m_connected->setRows(connectedRows);

    // A separate hash is used because a row learns whether it can be dragged only in its
    // constructor; one taken over from the other list would keep the wrong setting.
    std::vector<QWidget *> notConnectedRows = arrange(list.notConnected(), m_notConnectedRows, false);
    const bool noneOff = notConnectedRows.empty();
    notConnectedRows.push_back(m_notConnectedCaption);
    m_notConnected->setRows(notConnectedRows);
    // The caption stays among the section's rows and is merely hidden when there is nothing for it
    // to describe.
    m_notConnectedCaption->setVisible(!noneOff);
}

// Asks the section, since a QHash has no dependable order. The cast drops the note and captions,
// which share the section with the account rows.
QList<AccountRow *> AccountsPane::connectedRows() const
{
    QList<AccountRow *> rows;
    for (QWidget *row : m_connected->rows())
        if (auto *account = qobject_cast<AccountRow *>(row))
            rows.append(account);
    return rows;
}

QList<AccountRow *> AccountsPane::notConnectedRows() const
{
    QList<AccountRow *> rows;
    for (QWidget *row : m_notConnected->rows())
        if (auto *account = qobject_cast<AccountRow *>(row))
            rows.append(account);
    return rows;
}

// Answers from the last layout, so a change still waiting for its turn is not reflected yet. An id
// found in neither hash gives null.
AccountRow *AccountsPane::row(const QString &id) const
{
    if (AccountRow *row = m_connectedRows.value(id))
        return row;
    return m_notConnectedRows.value(id);
}

void AccountsPane::setEnvironment(const ViewEnvironment &env)
{
    // Kept as well as forwarded, because rows made by later layouts are built with it.
    m_env = env;
    forwardEnvironment(this, env);
}

#include "moc_AccountsPane.cpp"
