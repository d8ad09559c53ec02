#pragma once

#include "db/ClaveAsunto.h"
#include "db/procedures/Adjuntos.h"

#include <QDialog>
#include <QList>

class QLabel;
class QListWidget;
class Sesion;
namespace Botones {
class CmdCerrar;
class CmdImprimir;
} // namespace Botones

// "Ver archivos adjuntos": the files attached to the matter its opener shows (the key of the opener's header
// panel), a preview of the one clicked, and "&Imprimir" to open it in the desktop's default application.
// It writes no row; a file that an interrupted attach left under its marked temporary name while its row was
// stored is given its name before it is shown.
class FrmVerArchivosAdjuntos : public QDialog {
    Q_OBJECT
public:
    FrmVerArchivosAdjuntos(Sesion &sesion, const ClaveAsunto &clave, QWidget *parent = nullptr);

private:
    void carga();
    // Where the entry's file is read (an interrupted attach's marked copy given its name first), and the file open
    // when it is there; false, said to the user, when the database cannot be asked or the name is no file to read.
    bool localiza(int fila);
    void vistaPrevia(int fila);
    void abre();

    Sesion &m_sesion;
    ClaveAsunto m_clave;
    QList<ArchivoAdjunto> m_archivos;
    AdjuntoLocalizado m_actual;
    QListWidget *lista = nullptr;
    QLabel *Imagen = nullptr;
    Botones::CmdImprimir *CmdImprimir = nullptr;
    Botones::CmdCerrar *CmdCerrar = nullptr;
};
