#pragma once

// A titled group of captioned fields, as both sheet dialogs lay them out.

#include <QString>
#include <initializer_list>
#include <utility>

class QGroupBox;
class QWidget;

// A row with an empty caption spans the whole width.
QGroupBox* FormGroup(QWidget* parent, const QString& title, std::initializer_list<std::pair<QString, QWidget*>> rows);
