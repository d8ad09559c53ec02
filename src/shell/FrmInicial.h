#pragma once

#include "db/ModoSeguimiento.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QStatusBar;
class QTimer;
class QToolBar;
class Sesion;

// The main window: the menus and toolbar the user's role grants, the status bar for hints, the notice of
// today's reminders, and the ways out. Every other screen is opened from it.
class FrmInicial : public QMainWindow {
    Q_OBJECT
public:
    // Runs the role gate and writes the caption; the caller shows the window.
    explicit FrmInicial(Sesion &sesion, QWidget *padre = nullptr);
    // Builds the window without anything of the user (no role gate, no caption), so that it can be made
    // while the login still checks the password; aplicaUsuario completes it once the session holds the user.
    struct SinUsuario { };
    FrmInicial(Sesion &sesion, SinUsuario, QWidget *padre = nullptr);
    // Takes the window as the session's main window, runs the role gate and writes the caption.
    void aplicaUsuario();
    // Readies the memory the window is drawn into, at the size of the screen's work area, while the window is still
    // hidden: the first writes into new memory cost the system more than drawing the window itself (about 15 ms
    // for a maximised window, once the login's password check has passed), and draws the window once unseen, so
    // that the first paint finds its icons, letters and style's pictures made. The login calls it while the check
    // runs; nothing shows.
    void preparaDibujo();

    // The login reaches these before it shows the window: it makes the notice visible for the reminder roles,
    // or disables the reminder item.
    QFrame *FraRecordatorio = nullptr;
    QAction *MnuRecordarFolios = nullptr;

    // The action of a menu control by its name (a title's own action for a title); nullptr for an unknown name.
    QAction *menu(const QString &nombre) const;
    // Every menu control name, titles and separators included, in menu order.
    const QStringList &menus() const { return m_orden; }
    // The object name of the screen an item opens; empty for an item that opens none.
    static QString pantallaDe(const QString &nombre);

protected:
    bool event(QEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void creaMenus();
    void creaBarraHerramientas();
    void creaAreaCentral();
    void aplicaPermisos();
    void abre(const QString &nombre);
    void preguntaSalir();
    void termina();

    Sesion &m_sesion;
    QHash<QString, QAction *> m_menus;
    QHash<QString, QPointer<QDialog>> m_sinModal; // the modeless screen open for each item
    QStringList m_orden;
    // The mode of the last item that named one: the screens whose header panel follows a mode open in it.
    ModoSeguimiento m_modo = ModoSeguimiento::Ninguno;
    bool m_terminando = false;
    bool m_dobleClic = false;
    QTimer *m_clicRecordatorio = nullptr;

    QToolBar *BarraHerramientas = nullptr;
    QStatusBar *BarraEstado = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *LblFechaVersion = nullptr;
    QFrame *ShpRecordatorio = nullptr;
    QLabel *LblRecordatorio = nullptr;
    QLabel *Image1 = nullptr;
};
