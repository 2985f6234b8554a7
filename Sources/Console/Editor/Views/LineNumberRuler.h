#pragma once

#include <QFont>
#include <QWidget>

class CodeView;

// The code view's left margin: line numbers (the caret's tinted), git change bars and deletion
// wedges, a chevron on folded headers (always) and on foldable ones (while the pointer is over
// the ruler); a click in the fold column toggles the fold. Only visible lines are drawn. Its
// width follows the digits of the last line number, at least three. Its accessible object offers
// Fold, Unfold, Fold All and Unfold All as named actions. Main thread.
class LineNumberRuler : public QWidget
{
    Q_OBJECT

public:
    static constexpr double foldColumn = 22;

    explicit LineNumberRuler(CodeView *view);

    // The width the text needs: digits of the last line number (at least 3) plus margins.
    int fittingWidth(int lines) const;
    static QFont rulerFont();
    bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    CodeView *m_view;
    bool m_hovered = false;
};
