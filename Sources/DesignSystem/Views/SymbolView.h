#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QWidget>

// One symbol at a font size, weight and colour, in a square of the symbol's side.
class SymbolView : public QWidget
{
    Q_OBJECT
public:
    SymbolView(const QString &name, double points, QFont::Weight weight, const QColor &colour, QWidget *parent = nullptr);

    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }
    void setRotation(double degrees);
    QString name() const { return m_name; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    double m_points;
    QFont::Weight m_weight;
    QColor m_colour;
    double m_rotation = 0;
};

// A symbol that can be clicked, with no fill and no hover look of its own.
class SymbolButton : public QAbstractButton
{
    Q_OBJECT
public:
    SymbolButton(const QString &name, double points, QFont::Weight weight, const QColor &colour, QWidget *parent = nullptr);
    void setColour(const QColor &colour);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_name;
    double m_points;
    QFont::Weight m_weight;
    QColor m_colour;
};
