#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;
class Sesion;
struct SuscriptorEnLista;
namespace Botones {
class CmdCerrar;
class CmdGuardar;
} // namespace Botones

// The officials the user's area keeps as frequent subscribers: those to remove on the left, candidates to add
// on the right; saving applies the ticks of both lists at once.
class FrmSuscriptoresFrecuentes : public QDialog {
    Q_OBJECT
public:
    explicit FrmSuscriptoresFrecuentes(Sesion &sesion, QWidget *padre = nullptr);

private:
    void creaControles();
    void refresca();
    void filtra();
    void guarda();
    // Fills the list and keeps beside it the key of each entry, in the order of the entries.
    static void llena(QListWidget *lista, QStringList &claves, const QList<SuscriptorEnLista> &filas);
    static QStringList marcadas(const QListWidget *lista, const QStringList &claves);
    void muestraError(const QString &texto);

    Sesion &m_sesion;
    QStringList m_clavesAEliminar;
    QStringList m_clavesAAgregar;

    QListWidget *LstFuncAEliminar = nullptr;
    QListWidget *LstFuncAAgregar = nullptr;
    QLineEdit *TxtNombre = nullptr;
    QPushButton *CmdFiltrar = nullptr;
    Botones::CmdGuardar *CmdGuardar = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
