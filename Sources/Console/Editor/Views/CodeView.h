#pragma once

#include "Console/Editor/CodeAnalysis.h"
#include "Console/Editor/CodeEditing.h"
#include "Console/Editor/CodeSyntax.h"
#include "Console/Editor/Views/CodeColoring.h"
#include "Console/Editor/Views/CodeDocument.h"
#include "Console/Editor/Views/CodeFoldLayout.h"
#include "Console/Root/ConsoleEditor.h"
#include "DesignSystem/Animated.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>

#include <optional>

class LineNumberRuler;

// The editor's text view: a plain-text edit made into a code editor. It keeps indentation on
// Return, indents and outdents with Tab and Shift-Tab, pairs brackets and quotes, toggles line
// comments, moves and duplicates lines (the edits are CodeEditing's, each applied as one undo
// step), tints the caret's line and the bracket pair at the
// caret, folds blocks behind a chip (block visibility, so the text, undo and the modified state
// never change) and carries the line-number ruler in its left margin.
//
// Colouring: the grammar's expression runs on the thread pool over a copy of the text, 0.15 s
// after the last edit (at once after a load or a theme change); a result computed for an older
// text is dropped. Texts over CodeSyntax::tokenisingLimit are not coloured. Colours live in
// the blocks' layouts, never in the text. Main thread.
class CodeView : public QPlainTextEdit, public CodeFolding
{
    Q_OBJECT

public:
    // The colours taken from the console theme and the chrome palette.
    struct Colors
    {
        QColor background = Qt::white;
        QColor text = Qt::black;
        QColor caret = Qt::black;
        QColor selection = QColor(0, 0, 255, 77);
        QColor currentLine = Qt::transparent;
        QColor mark = Qt::transparent;
        QColor placeholder = Qt::gray;
        QColor placeholderFill = Qt::transparent;
        QColor placeholderEdge = Qt::transparent;
        QColor rulerNumber = Qt::gray;
        QColor rulerCurrent = Qt::gray;
        QColor rulerEdge = Qt::transparent;
        QColor added = Qt::transparent;
        QColor modified = Qt::transparent;
        QColor deleted = Qt::transparent;
        QHash<CodeSyntax::Token, QColor> tokens;

        // From a console theme's colour table (key to colour text) and the palette's ink.
        static Colors fromTheme(const QMap<QString, QString> &values, const QColor &ink, bool isLight);
    };

    static constexpr int colorDelayAfterEdit = 150; // ms
    // Colours go on screen's lines first, then on this many further lines per turn of the
    // event loop; an edit meanwhile drops the rest of the pass.
    static constexpr int colorSliceBlocks = 2000;

    explicit CodeView(QWidget *parent = nullptr);
    ~CodeView() override;

    // The editor's one font: the system's fixed font at EditorText::EditorFont's size and weight.
    static QFont editorFont();

    // Replaces the whole text: the caret stays where it was (or at the end of a shorter text),
    // undo never reaches back past it, and it is coloured at once. A text over
    // backgroundBuildSize is built off the UI thread: its first lines show at once, read-only,
    // and the whole text replaces them when it is ready (`loaded`; a later load wins).
    void load(const QString &text);
    static constexpr qsizetype backgroundBuildSize = 512 * 1024;
    static constexpr int headLines = 400;
    // The last load's whole text is in the view.
    bool isLoaded() const { return !m_building.has_value(); }
    // Puts an empty caret at `start` and brings its line to the middle of the view unless it is
    // on screen already. While a large text is built the caret waits for the whole text, and so
    // does every move of the caret the user makes meanwhile.
    void revealPosition(qsizetype start);
    // Puts the cursor in place and brings its line to the middle unless it was on screen.
    void reveal(const QTextCursor &cursor);
    // The line holding `position` is on screen whole.
    bool onScreen(qsizetype position) const;
    // Flashes the line holding `position` (go-to-line's target): a band in the caret colour that
    // fades out; with reduced motion it shows and goes without fading.
    void flashLine(qsizetype position);
    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }
    // How strong the flash is now (0: none).
    double flashLevel() const { return m_flash.value(); }
    static inline const Motion flashMotion = Motion::easeIn(0.8);
    // The text exactly as loaded and edited: line feeds between lines, lone carriage returns,
    // paragraph separators, no-break spaces and line separators kept, so a save changes no byte
    // nobody touched.
    QString rawText() const;
    // The grammar, and with it the comment prefix and the characters that open a block.
    void setGrammar(const CodeSyntax::Grammar &grammar);
    const CodeSyntax::Grammar &grammar() const { return m_grammar; }
    // One level of indentation: a tab or a run of spaces (never empty).
    void setIndentUnit(const QString &unit);
    // Hides the plain edit's own: while a large text is built the view stays read-only and
    // takes the state asked for once the whole text is in place.
    void setReadOnly(bool readOnly);
    const QString &indentUnit() const { return m_indentation.unit; }
    void setColors(const Colors &colors);
    const Colors &colors() const { return m_colors; }
    void setWrap(bool wrap);

    // Git change markers for the ruler, by 1-based line; `deletedAfter` holds the lines after
    // which lines were removed (0: before the first).
    enum class LineMark { added, modified, deleted };
    struct LineMarks
    {
        QHash<qint64, LineMark> changes;
        QSet<qint64> deletedAfter;
        bool operator==(const LineMarks &) const = default;
    };
    void setLineMarks(const LineMarks &marks);
    const LineMarks &lineMarks() const { return m_marks; }

    LineNumberRuler *ruler() const { return m_ruler; }

    // Line commands, each one undo step that leaves the rewritten block selected.
    void insertNewline();
    void insertTab();
    void insertBacktab();
    void deleteBackward();
    // False when the character is left to the plain insertion.
    bool typeCharacter(QChar c);
    void moveLines(bool up);
    void duplicateLines();
    // False without a comment prefix.
    bool toggleComment();

    // Folding.
    void apply(CodeFold fold) override;
    void foldAtCaret();
    void unfoldAtCaret();
    void foldAll();
    void setFolds(QList<CodeSyntax::TextRange> folds);
    void toggleFold(qsizetype headerEnd);
    const QList<CodeSyntax::TextRange> &folds() const { return m_foldLayout.folds(); }
    using Stretch = CodeFoldLayout::Stretch;
    const QList<Stretch> &foldedStretches() const { return m_foldLayout.stretches(); }
    std::optional<Stretch> hiddenRange(qsizetype position) const { return m_foldLayout.hiddenRange(position); }
    const QHash<qsizetype, CodeSyntax::FoldRegion> &regions() const { return m_foldLayout.regions(); }
    // Stores an analysis that matches the current text. It runs off the UI thread for the
    // colouring pass and on it for the fold commands when the last one is stale.
    void analyzed(const CodeAnalysis &analysis);
    // The selection to take instead of a proposed one that ends inside a fold.
    std::pair<qsizetype, qsizetype> skippingFolds(std::pair<qsizetype, qsizetype> old,
                                                  std::pair<qsizetype, qsizetype> proposed) const;
    // The chip rectangle of each visible fold, in viewport coordinates.
    QList<std::pair<CodeSyntax::TextRange, QRectF>> visibleChips() const;
    // The width of every chip.
    static double placeholderWidth();

    // Colouring: schedules a pass after `delay` ms, or runs one now.
    void highlight(int delayMs);
    void recolor();
    quint64 generation() const { return m_generation; }
    // The marked bracket pair, if any.
    QList<qsizetype> bracketPair() const { return m_litPair; }
    QList<qsizetype> autoClosed() const { return m_autoClosed; }
    // The band of the caret's line in viewport coordinates (none with a selection).
    std::optional<QRectF> currentLineRect() const;

    // Caret line (1-based), column (1-based, UTF-16 units) and selection length.
    struct Status
    {
        int line = 1;
        int column = 1;
        int selected = 0;
        bool operator==(const Status &) const = default;
    };
    Status status() const { return m_status; }

signals:
    void statusChanged(CodeView::Status status);
    // After every edit by the user or a command (not after a load).
    void textEdited();
    // A colouring pass ended: applied for the current text, or dropped as late.
    void analysisApplied(quint64 generation);
    void analysisDropped(quint64 generation);
    void foldsChanged();
    // The whole text of the last load is in place.
    void loaded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class LineNumberRuler;
    using TextRange = CodeSyntax::TextRange;

    // The document's characters as they are (toPlainText() turns no-break spaces and line
    // separators into others), with a line feed between blocks; positions are the document's.
    QString text() const;
    // The text from `from` to `to`, line breaks as line feeds.
    QString slice(qsizetype from, qsizetype to) const;
    // The ranges that reach into [from, to), moved to start from `from`.
    static QList<CodeSyntax::TextRange> shifted(const QList<CodeSyntax::TextRange> &ranges, qsizetype from,
                                                qsizetype to);
    bool inComment(qsizetype position) const;
    CodeEditing::Selection selection() const;
    // The stretch of text an editing command reads for a selection: its lines and one on
    // either side, from the document's position `from` on, the selection relative to it.
    struct Around
    {
        qsizetype from = 0;
        QString text;
        CodeEditing::Selection selection;
    };
    Around around(CodeEditing::Selection selection) const;
    // Puts a command's edit of `around` in the document and selects what it says.
    void applyEdit(const Around &around, const std::optional<CodeEditing::Edit> &edit);
    qsizetype caretLineEnd() const;
    void selectionMoved();
    void highlightBrackets();
    void updateExtraSelections();
    void updateStatus();
    void contentsChanged(int position, int removed, int added);
    void watchDocument();
    // Puts `text` in the document, off the undo history, folds and marks forgotten; `lines`
    // is the line count the ruler is sized for.
    void showText(const QString &text, int lines);
    void loadInBackground(const QString &text, int caret);
    void adopt(QTextDocument *built);
    // Puts the caret the build waits for into the first lines, as far as they reach.
    void placeInHead();
    void applyVisibility(qsizetype from, qsizetype to);
    void analyzeOnDemand();
    void applyAnalysis(const CodeAnalysis &analysis, bool coloring, quint64 generation);
    void colorSlice();
    void clearColors();
    void updateRulerWidth(std::optional<int> lines = std::nullopt);
    void refreshPalette();

    CodeSyntax::Grammar m_grammar;
    // How the document holds the two characters that would end a block.
    CodeDocument::StandIns m_standIns;
    CodeEditing::Indentation m_indentation;
    std::optional<QString> m_lineComment;
    Colors m_colors;
    LineMarks m_marks;

    QList<CodeSyntax::TextRange> m_literals;
    QList<CodeSyntax::TextRange> m_comments;
    QList<qsizetype> m_litPair;
    QList<qsizetype> m_autoClosed;

    LineNumberRuler *m_ruler = nullptr;
    QTimer m_pending;
    quint64 m_generation = 0;
    // Set while the view restyles blocks, whose "dirty" notices are no edits.
    int m_restyling = 0;
    bool m_loading = false;
    // Set while the view itself moves the caret in the first lines of a text being built.
    bool m_placing = false;
    // A load whose document is being built off the UI thread.
    struct Building
    {
        int caret = 0;
        int anchor = 0;
        // The caret was put there to be shown: it is brought to the middle once the text is in.
        bool reveal = false;
        // Its line flashes then.
        bool flash = false;
        // The state asked for, taken when the whole text is in place.
        bool readOnly = false;
        int lines = 1;
        QString text;
    };
    std::optional<Building> m_building;
    quint64 m_loadGeneration = 0;
    // The colouring pass still putting its colours on the lines.
    CodeColoring m_coloring{m_restyling};
    CodeFoldLayout m_foldLayout{m_restyling};
    std::optional<CodeSyntax::TextRange> m_relayout;
    bool m_adjustingSelection = false;
    std::pair<qsizetype, qsizetype> m_lastSelection{0, 0};
    Status m_status;
    bool m_reduceMotion = false;
    qsizetype m_flashAt = 0;
    Animated<double> m_flash{0.0};
    QTimer m_flashEnd;
};
