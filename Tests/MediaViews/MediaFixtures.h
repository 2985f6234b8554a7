#pragma once

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QtEndian>

// Small media files made by the tests themselves.
namespace MediaFixtures {

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A GIF of `frames` frames of width × height, each filled with one of four colours, with the
// stated delays in hundredths of a second (none: no control block for that frame).
inline QByteArray animatedGif(int width, int height, const QList<std::optional<int>> &delays)
{
    QByteArray gif("GIF89a");
    const auto u16 = [&](int v) {
        gif.append(char(v & 0xff));
        gif.append(char((v >> 8) & 0xff));
    };
    u16(width);
    u16(height);
    gif.append(char(0xF1)); // global colour table of 4 entries
    gif.append(char(0));
    gif.append(char(0));
    const unsigned char table[12] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    gif.append(reinterpret_cast<const char *>(table), 12);
    // Loop for ever.
    gif.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int f = 0; f < delays.size(); ++f) {
        if (delays[f]) {
            gif.append("\x21\xF9\x04\x00", 4);
            u16(*delays[f]);
            gif.append("\x00\x00", 2);
        }
        gif.append(char(0x2C));
        u16(0);
        u16(0);
        u16(width);
        u16(height);
        gif.append(char(0));
        gif.append(char(2)); // LZW minimum code size
        // Three-bit codes throughout: a clear code before every two pixels keeps the table small.
        QByteArray data;
        quint32 bits = 0;
        int count = 0;
        const auto code = [&](int c) {
            bits |= quint32(c) << count;
            count += 3;
            while (count >= 8) {
                data.append(char(bits & 0xff));
                bits >>= 8;
                count -= 8;
            }
        };
        const int pixels = width * height;
        for (int i = 0; i < pixels; ++i) {
            if (i % 2 == 0)
                code(4);
            code(f % 4);
        }
        code(5);
        if (count > 0)
            data.append(char(bits & 0xff));
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray block = data.mid(i, 255);
            gif.append(char(block.size()));
            gif.append(block);
        }
        gif.append(char(0));
    }
    gif.append(char(0x3B));
    return gif;
}

inline quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG whose header states width × height and whose image data is garbage.
inline QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr("IHDR");
    const auto be32 = [](QByteArray &b, quint32 v) {
        b.append(char(v >> 24));
        b.append(char(v >> 16));
        b.append(char(v >> 8));
        b.append(char(v));
    };
    be32(ihdr, width);
    be32(ihdr, height);
    ihdr.append("\x08\x06\x00\x00\x00", 5);
    be32(png, 13);
    png.append(ihdr);
    be32(png, crc32(ihdr));
    QByteArray idat("IDAT");
    idat.append(QByteArray(64, char(0x5A)));
    be32(png, 64);
    png.append(idat);
    be32(png, crc32(idat));
    return png;
}

// A PDF of `pages` pages, each with its number on it.
inline bool pdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.setFont(QFont("DejaVu Sans", 40));
        painter.drawText(QPointF(100, 200), QString("Page %1").arg(i + 1));
    }
    return painter.end();
}

// A PDF encrypted with a user password: the empty password does not open it.
inline QByteArray lockedPdf()
{
    QByteArray pdf("%PDF-1.4\n");
    QList<int> offsets;
    const auto object = [&](const QByteArray &body) {
        offsets.append(int(pdf.size()));
        pdf.append(QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n");
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>");
    object("<< /Filter /Standard /V 1 /R 2 /O <" + QByteArray(64, 'a') + "> /U <" + QByteArray(64, 'b')
           + "> /P -4 >>");
    const int xref = int(pdf.size());
    pdf.append("xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n");
    for (int offset : offsets)
        pdf.append(QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n");
    pdf.append("trailer\n<< /Size " + QByteArray::number(offsets.size() + 1)
               + " /Root 1 0 R /Encrypt 4 0 R /ID [<0123456789abcdef0123456789abcdef> <0123456789abcdef0123456789abcdef>] >>\n");
    pdf.append("startxref\n" + QByteArray::number(xref) + "\n%%EOF\n");
    return pdf;
}

// A second of silence as 8 kHz mono 16-bit WAV.
inline QByteArray wav(int seconds = 1)
{
    const int rate = 8000, bytes = rate * 2 * seconds;
    QByteArray w("RIFF");
    const auto le32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            w.append(char((v >> (8 * i)) & 0xff));
    };
    const auto le16 = [&](quint16 v) {
        w.append(char(v & 0xff));
        w.append(char(v >> 8));
    };
    le32(36 + bytes);
    w.append("WAVEfmt ");
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    le32(rate * 2);
    le16(2);
    le16(16);
    w.append("data");
    le32(bytes);
    w.append(QByteArray(bytes, '\0'));
    return w;
}

inline const char *svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60" viewBox="0 0 120 60">
<rect x="0" y="0" width="60" height="60" fill="#ff0000"/><circle cx="90" cy="30" r="25" fill="#0000ff"/></svg>
)";

} // namespace MediaFixtures
