/*
 * Fills the whole strip with its single colour on every paint.
 */
#include "editor/margin.h"

#include <QPainter>

void TMVMargin::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), ToQColor(FFillColor)); }
