/* Quorvane's own skin: a Qt style sheet applied to the main window.
   The window and its frames keep the system's button-face colour; the controls get
   rounded, blue and amber trim. No images: url() paths would resolve against the
   working folder, not against this file. White captions stay on blues that keep 4.5:1.
   Every rule that sets a background sets the text colour with it, so the skin reads the
   same under a light or a dark desktop palette. The focused control shows a mark of two
   pixels or more that stands out at 3:1 or better whichever the window's colour: a dark
   line against a light window, a light band inside it against a dark one. */

QGroupBox {
    border: 1px solid #9aa8b8;
    border-radius: 6px;
    margin-top: 9px;
    padding-top: 4px;
}

QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0 4px;
    color: #1e3a8a;
    background: #e0e7ff;
    border-radius: 3px;
}

QPushButton {
    color: #ffffff;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #2563eb, stop: 1 #1d4ed8);
    border: 1px solid #1e3a8a;
    border-radius: 5px;
    padding: 2px 10px;
}

QPushButton:hover {
    color: #ffffff;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #2b66e8, stop: 1 #2563eb);
}

QPushButton:pressed {
    color: #ffffff;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #1d4ed8, stop: 1 #1e40af);
    padding-top: 3px;
}

QPushButton:focus {
    color: #0f172a;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #fde68a, stop: 1 #fbbf24);
    border: 2px solid #0f172a;
}

QPushButton:disabled {
    color: #e2e8f0;
    background: #94a3b8;
    border: 1px solid #7b8794;
}

QRadioButton {
    spacing: 6px;
}

QRadioButton::indicator {
    width: 12px;
    height: 12px;
    border: 1px solid #475569;
    border-radius: 7px;
    background: #ffffff;
}

QRadioButton::indicator:hover {
    border: 1px solid #2563eb;
}

QRadioButton::indicator:checked {
    background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.5, fy: 0.5,
                                stop: 0 #1d4ed8, stop: 0.5 #1d4ed8,
                                stop: 0.6 #ffffff, stop: 1 #ffffff);
}

QRadioButton:focus {
    color: #0f172a;
    background: #fde68a;
    border: 2px solid #0f172a;
    border-radius: 3px;
}

QRadioButton:disabled {
    color: #7b8794;
    background: #e5e9ef;
}

QLineEdit {
    color: #0f172a;
    background: #ffffff;
    border: 1px solid #9aa8b8;
    border-radius: 4px;
    padding: 1px 4px;
    selection-color: #ffffff;
    selection-background-color: #2563eb;
}

QLineEdit:focus {
    border: 2px solid #1d4ed8;
    padding: 0 3px;
}

QLineEdit:disabled {
    background: #e5e9ef;
    color: #7b8794;
}

QTreeView, QListView {
    color: #0f172a;
    background: #ffffff;
    alternate-background-color: #f3f6fb;
    border: 1px solid #9aa8b8;
    border-radius: 4px;
    selection-background-color: #2563eb;
    selection-color: #ffffff;
}

QTreeView:focus, QListView:focus {
    border: 2px solid #1d4ed8;
}

QHeaderView {
    color: #1e293b;
    background: #d9e1ea;
}

QHeaderView::section {
    color: #1e293b;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #f1f5f9, stop: 1 #d9e1ea);
    border: none;
    border-bottom: 1px solid #9aa8b8;
    border-right: 1px solid #c3ccd6;
    padding: 3px 6px;
}

QProgressBar {
    color: #0f172a;
    background: #ffffff;
    border: 1px solid #9aa8b8;
    border-radius: 5px;
    text-align: center;
}

QProgressBar::chunk {
    border-radius: 4px;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #fcd34d, stop: 1 #f59e0b);
}

QToolTip {
    color: #1f2937;
    background: #fffbeb;
    border: 1px solid #f59e0b;
    padding: 2px;
}
