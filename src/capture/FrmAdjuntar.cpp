/*
 * Lets the clerk pick pictures from one folder and hand their names to AdjuntaArchivos in a single
 * call. The constructor builds the widgets, connects them and then fills the left list; moving
 * through that list redraws the preview, and the arrow buttons edit the right list. That right
 * list is the only record of the selection, and guarda reads it afresh at each click. Names travel
 * without a path, so both lists depend on m_carpeta staying the same while the dialog lives.
 */
#include "capture/FrmAdjuntar.h"

#include "app/Botones.h"
#include "app/Generales.h"
#include "app/Prompts.h"
#include "app/Sesion.h"
#include "db/CarpetaAbierta.h"
#include "db/ErrorBD.h"
#include "db/procedures/Adjuntos.h"
#include "platform/Controles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

FrmAdjuntar::FrmAdjuntar(Sesion &sesion, const QString &carpeta, const ClaveAsunto &clave, QWidget *padre)
    : DialogoSinCierre(padre)
    , m_sesion(sesion)
    , m_carpeta(carpeta)
    , m_clave(clave)
{
    setObjectName(QStringLiteral("FrmAdjuntar"));
    setWindowTitle(QStringLiteral("Adjuntar archivos"));
    auto *encabezado = new QLabel(QStringLiteral("Seleccione el(los) archivo(s) a adjuntar"), this);
    QFont negrita = encabezado->font();
    negrita.setBold(true);
    encabezado->setFont(negrita);
    VELTA_CREA(Archivos, this);
    VELTA_CREA(CmdAgregar, QStringLiteral(">"), this);
    CmdAgregar->setToolTip(QStringLiteral("Adjuntar archivo"));
    VELTA_CREA(CmdQuitar, QStringLiteral("<"), this);
    CmdQuitar->setToolTip(QStringLiteral("Quitar archivo"));
    // Push buttons in a QDialog are auto-default, so without this Enter could press an arrow and
    // change the selection.
    for (QPushButton *boton : {CmdAgregar, CmdQuitar}) {
        boton->setAutoDefault(false);
        boton->setFixedWidth(40);
    }
    VELTA_CREA(LstArchivos, this);
    VELTA_CREA(Imagen, this);
    // The picture is stretched to the label's fixed size without keeping its proportions: a 1000
    // by 2000 scan is drawn as 320 by 240.
    Imagen->setScaledContents(true);
    Imagen->setFixedSize(320, 240);
    Imagen->setFrameStyle(QFrame::Box | QFrame::Plain);
    VELTA_CREA(CmdGuardar, this);
    VELTA_CREA(CmdCerrar, this);

    auto *flechas = new QVBoxLayout;
    flechas->addStretch();
    flechas->addWidget(CmdAgregar);
    flechas->addWidget(CmdQuitar);
    flechas->addStretch();
    auto *rejilla = new QGridLayout;
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Archivos:"), Archivos, this), 0, 0);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Archivos a adjuntar:"), LstArchivos, this), 0, 2);
    rejilla->addWidget(creaEtiqueta(QStringLiteral("Vista Previa:"), Imagen, this), 0, 3);
    rejilla->addWidget(Archivos, 1, 0);
    rejilla->addLayout(flechas, 1, 1);
    rejilla->addWidget(LstArchivos, 1, 2);
    rejilla->addWidget(Imagen, 1, 3);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CmdGuardar);
    botones->addWidget(CmdCerrar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(encabezado);
    layout->addLayout(rejilla);
    layout->addLayout(botones);

    connect(Archivos, &QListWidget::currentRowChanged, this, &FrmAdjuntar::vistaPrevia);
    connect(CmdAgregar, &QPushButton::clicked, this, &FrmAdjuntar::agrega);
    connect(CmdQuitar, &QPushButton::clicked, this, &FrmAdjuntar::quita);
    connect(CmdGuardar, &Botones::CmdGuardar::Click, this, &FrmAdjuntar::guarda);
    // Closing gives the accepted result whether or not anything was saved, so a caller cannot tell
    // the two apart by it.
    connect(CmdCerrar, &Botones::CmdCerrar::Click, this, &QDialog::accept);
    carga();
    CentraForma(m_sesion, this);
}

// Runs from the constructor after the widgets exist, because it fills Archivos and may switch
// CmdGuardar off. The empty path has to be caught first: a QDir built from an empty path stands
// for the working directory, whose pictures would be listed instead.
void FrmAdjuntar::carga()
{
    // A cancelled folder choice lists nothing.
    if (m_carpeta.isEmpty())
        return;
    const QDir carpeta(m_carpeta);
    if (!carpeta.exists() || !carpeta.isReadable()) {
        MensajeError(m_sesion.prompts(),
            m_sesion.Saludo
                + QStringLiteral("La ubicación donde se encuentran los archivos digitalizados no esta disponible,"
                                 " inténtelo más tarde. ")
                + m_sesion.DobleSalto
                + QStringLiteral("Si la situación persiste. Comuníquelo al personal responsable del sistema. ;)"));
        CmdGuardar->Enabled(false);
        return;
    }
    // Name filters ignore letter case: ".JPG" counts too.
    Archivos->addItems(carpeta.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name));
}

// Takes the current item from the list itself and ignores the row number the signal carries; with
// no current item the preview is cleared.
void FrmAdjuntar::vistaPrevia()
{
    const QListWidgetItem *elegido = Archivos->currentItem();
    // A picture that cannot be read shows none rather than the previous one. Only a regular file is read, opened
    // without waiting: a named pipe another user put in a picture's place in a shared folder cannot keep the screen
    // waiting (saving tells the clerk what it is).
    QImage imagen;
    int fd = -1;
    if (elegido
        && CarpetaAbierta::abreParaLeerEn(QDir(m_carpeta).filePath(elegido->text()), fd)
            == CarpetaAbierta::Clase::Archivo) {
        // AutoCloseHandle passes the descriptor to the QFile, which closes it at the end of this
        // block. The decoded image holds its own pixels and outlives the file.
        QFile archivo;
        archivo.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        imagen = QImageReader(&archivo).read();
    }
    if (imagen.isNull())
        Imagen->clear();
    else
        Imagen->setPixmap(QPixmap::fromImage(imagen));
}

void FrmAdjuntar::agrega()
{
    const QListWidgetItem *elegido = Archivos->currentItem();
    if (!elegido)
        return;
    const QString nombre = elegido->text();
    // The name alone identifies a file because both lists come from one folder. The comparison
    // respects letter case, so "a.jpg" and "A.JPG" count as two files.
    for (int i = 0; i < LstArchivos->count(); ++i) {
        if (LstArchivos->item(i)->text() == nombre) {
            m_sesion.prompts().mensaje(
                QStringLiteral("El archivo ya fue seleccionado"), Mensajes::TituloSistema, Prompts::Icono::Ninguno);
            return;
        }
    }
    LstArchivos->addItem(nombre);
}

void FrmAdjuntar::quita()
{
    // The row is -1 when nothing is current. takeItem gives up ownership of the item, so it must
    // be deleted here.
    const int fila = LstArchivos->currentRow();
    if (fila >= 0)
        delete LstArchivos->takeItem(fila);
}

void FrmAdjuntar::guarda()
{
    if (LstArchivos->count() == 0) {
        MensajeError(m_sesion.prompts(), QStringLiteral("Seleccione al menos un archivo. ;)"));
        return;
    }
    QStringList nombres;
    for (int i = 0; i < LstArchivos->count(); ++i)
        nombres.append(LstArchivos->item(i)->text());
    try {
        AdjuntaArchivos(
            m_sesion.conexion(), m_sesion.CarpetaAdjuntos, m_clave, m_carpeta, nombres, m_sesion.CveUsuario);
    } catch (const ErrorBD &e) {
        QString texto;
        // For a file already attached, the error's text is placed in the sentence as the name of
        // the file to remove. An uncertain result gets its own wording, since the last branch
        // states flatly that attaching was not possible. After any of the three, the selection and
        // the button stay as they were, so the clerk can correct the list and try again.
        if (e.numero() == NumeroError::ArchivoYaAdjuntado)
            texto = m_sesion.Saludo + QStringLiteral("No es posible adjuntar los archivos debido a que el archivo: ")
                + e.texto()
                + QStringLiteral(" ya se habían adjuntado, elimínelo de la selección y vuelva a intentar. :(");
        else if (e.numero() == NumeroError::ResultadoIncierto)
            texto = TextoDeFallaAlAlmacenar(Mensajes::NoSeAlmacenoReporte, e);
        else
            texto = m_sesion.Saludo + QStringLiteral("No es posible adjuntar los archivos. :(") + m_sesion.DobleSalto
                + QStringLiteral("Error: ") + e.texto();
        MensajeError(m_sesion.prompts(), texto);
        return;
    }
    MensajeBarraEstado(m_sesion, QStringLiteral("La operación de adjuntar archivos se realizó correctamente. ;)"));
    // Reached only when AdjuntaArchivos did not throw, as the handler returns first; the names
    // stay in the right list, and a second click would send them again.
    CmdGuardar->Enabled(false);
}
