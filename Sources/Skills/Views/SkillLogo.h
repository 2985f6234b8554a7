#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/ChromePalette.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

// The square picture at the head of a skill card: the catalog entry's logo from the program's
// resources, stretched to the frame, or a neutral puzzle-piece symbol when there is none or it
// does not load. Clipped to a rounded square; no background, no border.
class SkillLogo : public QWidget
{
    Q_OBJECT
public:
    static constexpr double side = 32;
    static constexpr double cornerRadius = 8;
    static constexpr double symbolInset = 8;
    static inline const QString fallbackSymbol = QStringLiteral("puzzlepiece.extension");

    // The logo named exactly `name` (a file name with its extension) among the program's skill
    // logos, read afresh on every call; null when there is none or it is not an image.
    static QImage image(const QString &name);

    struct Look
    {
        QImage image;        // null: the symbol instead
        QColor symbolColour; // ink at 0.6 on a light palette, 0.5 on a dark one
        QRectF symbolFrame;  // inside the 32-point frame

        // Draws the look in the square `frame`.
        void paint(QPainter &painter, const QRectF &frame) const;
    };
    static Look look(const std::optional<QString> &name, const ChromePalette &palette);

    SkillLogo(std::optional<QString> name, const ConsoleColors &colors, QWidget *parent = nullptr);

    const std::optional<QString> &name() const { return m_name; }
    void setName(std::optional<QString> name);
    void setColors(const ConsoleColors &colors);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<QString> m_name;
    ChromePalette m_palette;
};
