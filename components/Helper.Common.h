// Safe release of controls and text measuring for the screens.
#pragma once

class QWidget;

// Removes the widget from its parent's layout and frees it; a failure is logged, never raised.
void SafeFree(QWidget* AControl);
