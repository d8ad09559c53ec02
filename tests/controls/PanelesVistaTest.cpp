// Pictures of the shared matter panels on the demo office, for a person to look at: run under a display with
// VELTA_CAPTURAS naming a folder, e.g.
//   VELTA_CAPTURAS=/tmp/capturas xvfb-run -a -s "-screen 0 1366x768x24"
//       build/tests/test_controls --gtest_filter='PanelesVista.*'
// Without VELTA_CAPTURAS the case is skipped.

#include "app/Sesion.h"
#include "capture/FrmVerArchivosAdjuntos.h"
#include "controls/BuscarReg.h"
#include "controls/DatosAcuerdo.h"
#include "controls/DatosCapturaInicial.h"
#include "controls/FrmBuscarReg.h"
#include "support/DemoDePrueba.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Waits 50 ms with the event loop running, so that layout and paint events queued by earlier calls
// are handled before the picture is taken.
void guarda(QWidget *w, const QString &carpeta, const QString &nombre)
{
    QTest::qWait(50);
    guardaCaptura(w, carpeta, nombre);
}

// Writes a framed page with centred text, so that each attachment can be told apart by eye.
// QImage::save takes the format from the suffix of ruta and creates no folders, so the folder must
// already exist.
void dibuja(const QString &ruta, const QColor &fondo, const QString &texto)
{
    QImage imagen(640, 480, QImage::Format_RGB32);
    imagen.fill(fondo);
    QPainter p(&imagen);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPointSize(28);
    p.setFont(f);
    p.drawRect(20, 20, 600, 440);
    p.drawText(imagen.rect(), Qt::AlignCenter, texto);
    // Painting ends before save reads the image, because p is still in scope there.
    p.end();
    imagen.save(ruta);
}

TEST(PanelesVista, PanelesDelDemo)
{
    const QString carpeta = qEnvironmentVariable("VELTA_CAPTURAS");
    if (carpeta.isEmpty())
        GTEST_SKIP() << "VELTA_CAPTURAS not set";
    QDir().mkpath(carpeta);

    DemoDePrueba demo;
    Sesion &sesion = demo.sesion();
    ScriptedPrompts &prompts = demo.prompts();
    // Only a limit of zero or less becomes 20; a positive one is kept.
    if (sesion.RegsARecuperar <= 0)
        sesion.RegsARecuperar = 20;
    // Picks the matter with the highest year, then the highest folio, in the user's own area. A
    // null due date fails the comparison too, so the matter has both an official and a date below
    // 9999-01-01.
    const auto asunto = sesion.conexion().primerRegistro(
        QStringLiteral("SELECT Folio, Anio, CveAreaEnt FROM DetalleDelAsunto WHERE CveAreaEnt = ? AND"
                       " CveFuncionario IS NOT NULL AND FechaVencimiento < ? ORDER BY Anio DESC, Folio DESC"),
        {sesion.CveArea, QStringLiteral("9999-01-01")});
    ASSERT_TRUE(asunto);
    const ClaveAsunto clave{asunto->value(0).toString(), asunto->value(1).toString(), asunto->value(2).toString()};

    // Declared before the dialogs, so the folder is removed only after they are destroyed.
    QTemporaryDir adjuntos;
    sesion.CarpetaAdjuntos = adjuntos.path();
    // Files lie under year, area and folio: folio 00002 of 2026 in area 001 gives 2026/001/00002.
    // The rows inserted below hold only the file name, such as 1.png.
    const QString dir
        = adjuntos.filePath(clave.Anio + QLatin1Char('/') + clave.CveAreaEnt + QLatin1Char('/') + clave.Folio);
    QDir().mkpath(dir);
    dibuja(dir + QStringLiteral("/1.png"), QColor(255, 250, 220), QStringLiteral("OFICIO ") + clave.Folio);
    dibuja(dir + QStringLiteral("/2.png"), QColor(220, 240, 255), QStringLiteral("ANEXO FOTOGRÁFICO"));
    // The number serves as file name and as seconds added to the present time, so 1.png is dated
    // before 2.png.
    for (const char *nombre : {"1", "2"})
        sesion.conexion().ejecuta(
            QStringLiteral("INSERT INTO ArchivosAdjuntos (Folio, Anio, CveAreaEnt, NombreArchivo, RutaArchivo,"
                           " CveUsuario, FechaAdjunto) VALUES (?, ?, ?, ?, ?, 'admin', ?)"),
            {clave.Folio, clave.Anio, clave.CveAreaEnt,
                QString::fromLatin1(nombre) == QLatin1String("1") ? QStringLiteral("Oficio escaneado.png")
                                                                  : QStringLiteral("Anexo fotográfico.png"),
                QString::fromLatin1(nombre) + QStringLiteral(".png"),
                QDateTime::currentDateTime().addSecs(QString::fromLatin1(nombre).toInt())});

    QDialog anfitrion;
    anfitrion.setWindowTitle(QStringLiteral("Encabezado y acuerdo"));
    auto *layout = new QVBoxLayout(&anfitrion);
    auto *encabezado = new DatosCapturaInicial(sesion, &anfitrion);
    encabezado->Modo(ModoSeguimiento::Seguimiento);
    auto *acuerdo = new DatosAcuerdo(sesion, &anfitrion);
    layout->addWidget(encabezado);
    layout->addWidget(acuerdo);
    encabezado->EstableceAnio();
    encabezado->LlenaCmbAreas();
    encabezado->EstableceArea(sesion.CveArea);
    encabezado->CveAreaUsuario(sesion.CveArea);
    encabezado->CveAreaIntUsuario(sesion.CveAreaInt);
    anfitrion.resize(1100, 900);
    anfitrion.show();
    // Only folio and year are set here. The area was set above from sesion.CveArea, which equals
    // clave.CveAreaEnt because the query filtered on it.
    encabezado->AsignaFolioAControl(clave.Folio);
    encabezado->AsignaAnioACombo(clave.Anio);
    encabezado->RecuperaDatos();
    // A mismatch prints the prompts shown so far, which may tell why the matter was not read.
    EXPECT_EQ(encabezado->ClaveMostrada(), clave) << prompts.textos().join(QLatin1Char('|')).toStdString();
    acuerdo->ConsultaDatosAcuerdo(encabezado->ClaveMostrada(), sesion.CveAreaInt);
    guarda(encabezado, carpeta, QStringLiteral("encabezado.png"));
    guarda(acuerdo, carpeta, QStringLiteral("acuerdo.png"));

    // Has a parent although it lives on the stack: declared after anfitrion, it is destroyed first
    // and leaves the parent's child list, so it is not deleted twice. The same holds for visor.
    FrmBuscarReg busqueda(sesion, encabezado, &anfitrion);
    busqueda.resize(1000, 720);
    busqueda.show();
    // findChild returns null when no child has this object name, so the text must match the name
    // set in the form.
    busqueda.findChild<QPushButton *>(QStringLiteral("CmdAsuntosRecientes"))->click();
    guarda(&busqueda, carpeta, QStringLiteral("busqueda.png"));

    FrmVerArchivosAdjuntos visor(sesion, encabezado->ClaveMostrada(), &anfitrion);
    visor.resize(900, 520);
    visor.show();
    visor.findChild<QListWidget *>(QStringLiteral("lista"))->setCurrentRow(0);
    guarda(&visor, carpeta, QStringLiteral("visor.png"));
    // Checked last, so a prompt left by any of the panels fails the case even when the pictures
    // were saved.
    EXPECT_TRUE(prompts.vacio()) << prompts.textos().join(QLatin1Char('|')).toStdString();
}

} // namespace
