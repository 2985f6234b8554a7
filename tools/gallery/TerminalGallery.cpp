/*
 * Feeds one test text full of escape sequences to a terminal view, once for each of three cursor
 * shapes, and stacks the grabs in a single image. No shell takes part, as the bytes go straight
 * into the view. Each shape gets a new view, so neither text nor selection carries over.
 */
#include "TerminalGallery.h"

#include "Platform/Terminal/Views/TerminalView.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace TerminalGallery {
namespace {

QByteArray sample()
{
    QByteArray text;
    for (int i = 0; i < 16; ++i)
        text += "\x1b[48;5;" + QByteArray::number(i) + "m  ";
    text += "\x1b[0m 16 colours\r\n";
    // The 240 colours are broken into lines of 72, after 87, 159 and 231. That gives the 216
    // colours of the cube three full lines and leaves the 24 greys on a fourth, which the reset
    // after the loop closes.
    for (int i = 16; i < 256; ++i) {
        text += "\x1b[48;5;" + QByteArray::number(i) + "m ";
        if ((i - 16) % 72 == 71)
            text += "\x1b[0m\r\n";
    }
    text += "\x1b[0m\r\n";
    // Red rises while blue falls over 72 columns: the first is 0;80;255, the one at 35 is
    // 125;80;130 and the last is 255;80;0.
    for (int i = 0; i < 72; ++i)
        text += "\x1b[48;2;" + QByteArray::number(i * 255 / 71) + ";80;" + QByteArray::number(255 - i * 255 / 71) + "m ";
    text += "\x1b[0m 24-bit\r\n";
    text += "plain \x1b[1mbold\x1b[0m \x1b[3mitalic\x1b[0m \x1b[1;3mbold italic\x1b[0m \x1b[4munderline\x1b[0m "
            "\x1b[21mdouble\x1b[0m \x1b[4:3mcurly\x1b[0m \x1b[9mstrike\x1b[0m \x1b[7mreverse\x1b[0m\r\n";
    text += "\x1b[31mred \x1b[32mgreen \x1b[33myellow \x1b[34mblue \x1b[35mmagenta \x1b[36mcyan \x1b[91mbright red "
            "\x1b[38;2;255;140;0m24-bit orange\x1b[0m\r\n";
    text += "wide: \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xe4\xb8\xad\xe6\x96\x87 \xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 "
            "\xf0\x9f\x98\x80|  combining: e\xcc\x81 a\xcc\x8a n\xcc\x83|  box: \xe2\x94\x8c\xe2\x94\x80\xe2\x94\x90\r\n";
    text += "scripts: \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d|  \xd8\xb3\xd9\x84\xd8\xa7\xd9\x85|  "
            "\xe0\xa4\xa8\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87|  after|  \x1b[5mblink\x1b[0m\r\n";
    text += "selected text on this line\r\n$ ";
    return text;
}

}
}

void writeTerminalSheet(const QString &folder)
{
    // The steady block, underline and bar cursors. The blinking forms could be grabbed in their
    // dark phase.
    const QByteArray shapes[] = {"\x1b[2 q", "\x1b[4 q", "\x1b[6 q"};
    std::vector<QImage> images;
    for (const QByteArray &shape : shapes) {
        TerminalView view;
        const QSizeF cell = view.cellSize();
        view.resize(int(86 * cell.width()), int(13 * cell.height()));
        view.show();
        view.setFocus();
        view.feed(TerminalGallery::sample() + shape);
        // Comparing addresses finds the first pass, which works because the loop variable is a
        // reference into the array. The other two pictures show the text without a selection.
        if (&shape == &shapes[0])
            view.selectAll();
        QApplication::processEvents();
        images.push_back(view.grab().toImage());
    }
    // Measures first, since the sheet needs its final size before painting. Each picture brings a
    // gap of 8 pixels below it, the last one too, and the drawing loop below has to use the same
    // step.
    int height = 0;
    int width = 0;
    for (const QImage &image : images) {
        height += image.height() + 8;
        width = std::max(width, image.width());
    }
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 0;
    for (const QImage &image : images) {
        painter.drawImage(0, y, image);
        y += image.height() + 8;
    }
    painter.end();
    sheet.save(QDir(folder).filePath(QStringLiteral("terminal.png")));
}
