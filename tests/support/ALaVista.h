#pragma once

class QWidget;

// Whole inside every widget that holds it, up to its window: nothing of it cut off by the window's edge or scrolled
// out of a scroll area's view, where the user sees it and can click it.
bool aLaVista(QWidget *w);
