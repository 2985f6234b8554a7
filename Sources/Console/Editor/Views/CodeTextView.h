#pragma once

#include "Console/Editor/EditorModel.h"
#include "Console/Editor/Views/CodeFindBar.h"
#include "Console/Root/ConsoleEditor.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <optional>

class CodeView;

// The bridge between one editor model and its code view. It fills the view from the model
// (the text at each new revision, grammar, indent unit, read-only state, wrap, theme colours)
// and carries back every edit to the model, the caret and selection to the model's
// EditorStatus and the git change markers to the ruler. The view colours itself: off the UI
// thread, 0.15 s after the last edit, a result for an older text dropped (see CodeView).
//
// Made once per model and kept by it (EditorModel::setCode), so the view, with its undo
// history, selection, scroll position and folds, outlives every editor view that shows it.
// Main thread.
class CodeTextView final : public QObject, public EditorTextView, public CodeFolding
{
    Q_OBJECT

public:
    // What the editor view hands over at each update.
    struct Values
    {
        bool wrap = true;
        bool isReadOnly = false;
        int revision = 0;
        QMap<QString, QString> theme; // the console theme's colour table
        QColor ink;                   // the palette's
        bool isLight = false;
        bool reduceMotion = false;
    };

    // The model's bridge, made and handed to the model on first use.
    static CodeTextView &of(EditorModel &model);
    ~CodeTextView() override;

    // The find bar over the code view, both in one widget owned by the bridge; an editor view
    // places it while it shows the model and hands it back (unparents it) when it goes.
    QWidget *widget() const { return m_host; }
    CodeView *view() const { return m_view; }
    CodeFindBar *findBar() const { return m_findBar; }

    // Applies the values in this order: editable, theme colours (only when the theme's table
    // changed), the text (only on a new revision), wrap (only when it changed).
    void update(const Values &values);
    // The view was placed on screen: a pending line is shown, then the view takes the focus,
    // both on the next turn.
    void shown();

    QString text() const override;
    bool hasMarkedText() const override;
    bool isFindBarVisible() const override;
    void find(EditorFind action) override;
    void focus() override;
    void showLine(qsizetype start, qsizetype end) override;
    void setLineChanges(const LineChanges &changes) override;
    void apply(CodeFold fold) override;

private:
    explicit CodeTextView(EditorModel &model);
    void updateStatus();

    QPointer<EditorModel> m_model;
    QPointer<QWidget> m_host;
    QPointer<CodeView> m_view;
    QPointer<CodeFindBar> m_findBar;
    int m_revision = -1;
    std::optional<bool> m_wrap;
    std::optional<QMap<QString, QString>> m_themeValues;
};
