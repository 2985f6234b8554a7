#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QLabel>

// A heading above a group of rows or cards: 13 pt semibold ink at 0.9, full width, leading.
class ChromeSectionHeader : public QLabel, public EnvironmentReceiver
{
    Q_OBJECT
public:
    explicit ChromeSectionHeader(const QString &title, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    void setEnvironment(const ViewEnvironment &env) override;
    static QColor textColor(const ViewEnvironment &env);
};
