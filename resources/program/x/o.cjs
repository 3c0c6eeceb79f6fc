/* Quorvane's own skin: a Qt style sheet applied to the main window.
   The window and its frames keep the system's button-face colour; the controls get
   rounded, blue and amber trim. No images: url() paths would resolve against the
   working folder, not against this file. */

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
}

QPushButton {
    color: #ffffff;
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #4f8ff7, stop: 1 #1d4ed8);
    border: 1px solid #1e3a8a;
    border-radius: 5px;
    padding: 2px 10px;
}

QPushButton:hover {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #6ba3fa, stop: 1 #2563eb);
}

QPushButton:pressed {
    background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                stop: 0 #1d4ed8, stop: 1 #1e40af);
    padding-top: 3px;
}

QPushButton:focus {
    border: 1px solid #f59e0b;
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

QRadioButton:disabled {
    color: #7b8794;
}

QLineEdit {
    background: #ffffff;
    border: 1px solid #9aa8b8;
    border-radius: 4px;
    padding: 1px 4px;
    selection-background-color: #2563eb;
}

QLineEdit:focus {
    border: 1px solid #2563eb;
}

QLineEdit:disabled {
    background: #e5e9ef;
    color: #7b8794;
}

QTreeView, QListView {
    background: #ffffff;
    alternate-background-color: #f3f6fb;
    border: 1px solid #9aa8b8;
    border-radius: 4px;
    selection-background-color: #2563eb;
    selection-color: #ffffff;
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
