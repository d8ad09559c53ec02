#include "app/FrmVerReporte.h"
#include "app/ImpresionReporte.h"
#include "app/Sesion.h"
#include "platform/reportes/Catalogo.h"
#include "support/BaseDePrueba.h"
#include "support/CasosDeGuardado.h"
#include "support/DiscoLleno.h"
#include "support/Esperas.h"
#include "support/LecturaDeArchivos.h"
#include "support/ScriptedPrompts.h"
#include "support/SesionDePrueba.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class VistaPrevia : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto c = m_base.conectaConEsquema();
        for (int i = 1; i <= 120; ++i)
            c->ejecuta(QStringLiteral("INSERT INTO Cargos (CveCargo, Descripcion) VALUES (?, ?)"),
                {QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("CARGO NÚMERO %1").arg(i)});
        auto p = std::make_unique<ScriptedPrompts>();
        m_p = p.get();
        m_s = std::make_unique<Sesion>(std::move(c), std::move(p));
        m_reporte = std::make_unique<Reportes::Reporte>(
            Reportes::diseno(QStringLiteral("CatCargos")), QStringLiteral("SECRETARÍA DE EDUCACIÓN"), QVariantList{});
        m_reporte->carga(m_s->conexion());
        m_forma = std::make_unique<FrmVerReporte>(*m_s, *m_reporte);
        // The program shows the viewer maximised; on a screen of the office's the whole bar fits (at its first
        // size "Guardar como PDF" would be behind the bar's extension arrow).
        m_forma->resize(1024, 740);
        m_forma->show();
    }

    template <typename T> T *control(const char *nombre)
    {
        auto *c = m_forma->findChild<T *>(QString::fromLatin1(nombre));
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    // Clicks the bar's button of the action.
    void pulsa(const char *accion)
    {
        QWidget *boton = control<QToolBar>("BarraVista")->widgetForAction(control<QAction>(accion));
        ASSERT_NE(boton, nullptr) << accion;
        ASSERT_TRUE(boton->isVisible() && boton->isEnabled()) << accion << " cannot be clicked";
        QTest::mouseClick(boton, Qt::LeftButton);
    }

    BaseDePrueba m_base{Motor::Sqlite};
    QTemporaryDir m_carpeta;
    ScriptedPrompts *m_p = nullptr;
    std::unique_ptr<Sesion> m_s;
    std::unique_ptr<Reportes::Reporte> m_reporte;
    std::unique_ptr<FrmVerReporte> m_forma;
};

// The viewer shows every page and the bar moves between them.
TEST_F(VistaPrevia, PaginasYNavegacion)
{
    auto *visor = control<QPrintPreviewWidget>("CRViewer1");
    auto *pagina = control<QSpinBox>("SpnPagina");
    ASSERT_EQ(visor->pageCount(), 3);
    EXPECT_EQ(control<QLabel>("LblPaginas")->text().trimmed(), QStringLiteral("de 3"));
    EXPECT_EQ(pagina->value(), 1);
    EXPECT_FALSE(control<QAction>("AccPaginaAnterior")->isEnabled());

    pulsa("AccUltimaPagina");
    EXPECT_EQ(visor->currentPage(), 3);
    EXPECT_EQ(pagina->value(), 3);
    EXPECT_FALSE(control<QAction>("AccPaginaSiguiente")->isEnabled());
    pulsa("AccPaginaAnterior");
    EXPECT_EQ(visor->currentPage(), 2);
    escribeEn(pagina, QStringLiteral("1"));
    EXPECT_EQ(visor->currentPage(), 1);

    const qreal antes = visor->zoomFactor();
    pulsa("AccAcercar");
    EXPECT_GT(visor->zoomFactor(), antes);
    EXPECT_EQ(visor->zoomMode(), QPrintPreviewWidget::CustomZoom);
    pulsa("AccPaginaCompleta");
    EXPECT_EQ(visor->zoomMode(), QPrintPreviewWidget::FitInView);
}

// "&Cerrar" is the default and the cancel button: Enter and Esc both close the preview.
TEST_F(VistaPrevia, CerrarConEnterYConEsc)
{
    auto *cerrar = control<QPushButton>("CmdCerrar");
    EXPECT_EQ(cerrar->text(), QStringLiteral("&Cerrar"));
    EXPECT_EQ(cerrar->toolTip(), QStringLiteral("Cerrar ésta pantalla"));
    EXPECT_TRUE(cerrar->isDefault());
    for (const auto tecla : {Qt::Key_Return, Qt::Key_Escape}) {
        m_forma->show();
        control<QPrintPreviewWidget>("CRViewer1")->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_forma.get(), tecla);
        EXPECT_FALSE(m_forma->isVisible()) << tecla;
    }
}

// Saving as PDF: a new file, an existing one kept or replaced, and the dialog cancelled.
TEST_F(VistaPrevia, GuardarComoPdf)
{
    const QString ruta = m_carpeta.filePath(QStringLiteral("Cargos ñ.pdf"));
    const QByteArray anterior("no es un pdf");
    for (const auto &caso : casosDeGuardado()) {
        SCOPED_TRACE(caso.caso);
        preparaGuardado(*m_p, ruta, caso, anterior);
        pulsa("AccGuardarPdf");
        revisaGuardado(*m_p, ruta, QStringLiteral("Catálogo de Cargos.pdf"), caso, anterior);
        if (caso.escrito) {
            const QStringList paginas = paginasDePdf(ruta);
            ASSERT_EQ(paginas.size(), 3);
            EXPECT_TRUE(paginas[2].contains(QStringLiteral("CARGO NÚMERO 120")));
        }
    }
}

// Guards against the save dialog opening in the program's working folder (where a dialog given a missing folder
// opens) or suggesting the report's internal name, and against a configured folder the user cannot use being
// passed over in silence: the dialog opens in the configured reports folder, else in the user's documents folder,
// each made when missing, and suggests the report's title; a configured folder that cannot be used is said once,
// naming the folder and why, before the dialog opens elsewhere.
TEST_F(VistaPrevia, GuardarSugiereElTituloEnLaCarpetaDeReportes)
{
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString archivo = m_carpeta.filePath(QStringLiteral("un-archivo"));
    QFile(archivo).open(QIODevice::WriteOnly);
    const QString enDocumentos = QStringLiteral(".\r\rMientras tanto, los reportes se guardan en %1.").arg(documentos);
    const struct {
        const char *caso;
        QString configurada;
        QString abre; // the folder the dialog opens in
        QString aviso; // shown before the dialog, the first time
    } casos[] = {
        {"configured", m_carpeta.path(), m_carpeta.path(), {}},
        {"configured, not there yet", m_carpeta.filePath(QStringLiteral("reportes/2026")),
            m_carpeta.filePath(QStringLiteral("reportes/2026")), {}},
        {"configured, cannot be made", archivo + QStringLiteral("/reportes"), documentos,
            QStringLiteral("La carpeta de reportes %1/reportes no se puede usar: no existe, y su usuario no puede"
                           " crearla (la crea el administrador del sistema, como indica la sección \"Las carpetas"
                           " compartidas\" de la guía de la oficina (/usr/share/doc/velta/guia-de-la-oficina.md.gz))")
                    .arg(archivo)
                + enDocumentos},
        {"configured, a file", archivo, documentos,
            QStringLiteral("La carpeta de reportes %1 no se puede usar: no es una carpeta sino un archivo").arg(archivo)
                + enDocumentos},
        {"none", QString(), documentos, {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        m_s->CarpetaReportes.ruta = caso.configurada;
        // Twice: the folder that cannot be used is said the first time only.
        for (bool primera : {true, false}) {
            m_p->limpia();
            m_p->eligeArchivo(QString());
            pulsa("AccGuardarPdf");
            const bool avisa = primera && !caso.aviso.isEmpty();
            ASSERT_EQ(m_p->mostrados().size(), avisa ? 2u : 1u);
            if (avisa) {
                EXPECT_EQ(m_p->mostrados().front().texto, caso.aviso);
                EXPECT_EQ(m_p->mostrados().front().icono, Prompts::Icono::Advertencia);
            }
            EXPECT_EQ(m_p->ultimo().tipo, ScriptedPrompts::Mostrado::Tipo::GuardarArchivo);
            EXPECT_EQ(m_p->ultimo().titulo, QStringLiteral("Guardar como PDF"));
            EXPECT_EQ(m_p->ultimo().texto, QDir(caso.abre).filePath(QStringLiteral("Catálogo de Cargos.pdf")));
            EXPECT_TRUE(QFileInfo(caso.abre).isDir());
        }
    }
}

// Guards against a PDF cut short by a full disk being reported as created and put over the good file: whether
// the disk fills before the second page or at the document's end, the old file stays byte for byte, nothing is
// left beside it, and the message names the file and the cause.
TEST_F(VistaPrevia, DiscoLlenoConservaElArchivoAnterior)
{
    const QString completo = m_carpeta.filePath(QStringLiteral("completo.pdf"));
    m_p->eligeArchivo(completo);
    pulsa("AccGuardarPdf");
    const qint64 tamanio = QFileInfo(completo).size();
    ASSERT_GT(tamanio, 4096);
    ASSERT_EQ(paginasDePdf(completo).size(), 3);
    const QByteArray anterior("%PDF-1.4 el reporte de ayer");
    const QString ruta = m_carpeta.filePath(QStringLiteral("Cargos.pdf"));
    const struct {
        const char *caso;
        qint64 cabe; // the bytes the disk still takes
    } casos[] = {{"full before the second page", 1024}, {"full at the document's end", tamanio - 64}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(anterior);
        }
        m_p->limpia();
        m_p->eligeArchivo(ruta);
        m_p->responde(Prompts::Respuesta::Si);
        {
            DiscoLleno disco(caso.cabe);
            ASSERT_TRUE(disco.activo());
            pulsa("AccGuardarPdf");
        }
        ASSERT_EQ(m_p->mostrados().size(), 3u);
        const QString mensaje = m_p->ultimo().texto;
        EXPECT_EQ(m_p->ultimo().icono, Prompts::Icono::Critico);
        EXPECT_TRUE(mensaje.startsWith(Mensajes::FallaReporte)) << mensaje.toStdString();
        EXPECT_TRUE(
            mensaje.contains(QStringLiteral("50104 No se pudo escribir el archivo ") + ruta + QStringLiteral(": ")))
            << mensaje.toStdString();
        EXPECT_TRUE(mensaje.endsWith(QStringLiteral("File too large"))) << mensaje.toStdString();
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), anterior);
        EXPECT_EQ(QDir(m_carpeta.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

// Printing, from the bar's button and with Ctrl+P wherever the focus is, through the print dialog: every page
// or the pages chosen there, nothing when the dialog is cancelled, the failure message when the printer refuses.
TEST_F(VistaPrevia, ImprimirPorElDialogoDeImpresion)
{
    const auto conBoton = [&] { pulsa("AccImprimir"); };
    const auto conCtrlP = [&] {
        // A window's shortcut works in the active window.
        m_forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_forma.get(), EsperaHolgadaMs));
        auto *cerrar = control<QPushButton>("CmdCerrar");
        cerrar->setFocus();
        QTest::keyClick(cerrar, Qt::Key_P, Qt::ControlModifier);
    };
    QPageRanges segundaYTercera;
    segundaYTercera.addRange(2, 3);
    const QString sinCarpeta = m_carpeta.filePath(QStringLiteral("no-existe/impreso.pdf"));
    const struct {
        const char *caso;
        std::function<void()> pulsa;
        std::optional<ScriptedPrompts::Impresion> eleccion;
        QList<int> paginas; // the report's pages printed, from 1; none when nothing is printed
    } casos[] = {
        {"todas con el botón", conBoton, ScriptedPrompts::Impresion{m_carpeta.filePath(QStringLiteral("a.pdf"))},
            {1, 2, 3}},
        {"2 a 3 con Ctrl+P", conCtrlP,
            ScriptedPrompts::Impresion{m_carpeta.filePath(QStringLiteral("b.pdf")), segundaYTercera}, {2, 3}},
        {"cancelado", conCtrlP, std::nullopt, {}},
        {"impresora que falla", conBoton, ScriptedPrompts::Impresion{sinCarpeta}, {}},
    };
    // The foot of each page carries the printing time, the same in every print.
    m_reporte->fechaImpresion(QDateTime(QDate(2026, 3, 20), QTime(10, 30)));
    QTemporaryDir vista;
    const QStringList todas = [&] {
        const QString ruta = vista.filePath(QStringLiteral("todas.pdf"));
        QPdfWriter pdf(ruta);
        m_reporte->pinta(pdf);
        return paginasDePdf(ruta);
    }();
    ASSERT_EQ(todas.size(), 3);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        m_p->limpia();
        m_p->imprime(caso.eleccion);
        caso.pulsa();
        ASSERT_FALSE(m_p->vacio());
        EXPECT_EQ(m_p->mostrados()[0].tipo, ScriptedPrompts::Mostrado::Tipo::Impresion);
        EXPECT_EQ(m_p->mostrados()[0].texto, m_reporte->diseno().titulo);
        EXPECT_EQ(m_p->mostrados()[0].paginas, 3);
        EXPECT_TRUE(m_p->sinRespuestasPendientes());
        if (!caso.paginas.isEmpty()) {
            EXPECT_EQ(m_p->mostrados().size(), 1u);
            const QStringList impresas = paginasDePdf(caso.eleccion->archivoPdf);
            ASSERT_EQ(impresas.size(), caso.paginas.size());
            for (qsizetype i = 0; i < impresas.size(); ++i)
                EXPECT_EQ(impresas[i], todas[caso.paginas[i] - 1]) << i;
        } else if (caso.eleccion) {
            ASSERT_EQ(m_p->mostrados().size(), 2u);
            EXPECT_TRUE(m_p->ultimo().texto.startsWith(Mensajes::FallaReporte)) << m_p->ultimo().texto.toStdString();
            EXPECT_FALSE(QFile::exists(sinCarpeta));
        } else {
            EXPECT_EQ(m_p->mostrados().size(), 1u);
        }
        EXPECT_TRUE(m_forma->isVisible());
    }
}

// Guards against a preview that opens scrolled past the page's header (its entity, title and area lines): it opens
// maximised, its first page fitted to the window's final width and shown from its top, and goes on doing so as
// the window takes other sizes, until the user moves.
TEST_F(VistaPrevia, AbreAlPrincipioDeLaPrimeraPagina)
{
    m_forma->hide();
    FrmVerReporte forma(*m_s, *m_reporte);
    forma.setWindowState(forma.windowState() | Qt::WindowMaximized);
    forma.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&forma, EsperaHolgadaMs));
    auto *vista = forma.findChild<QPrintPreviewWidget *>(QStringLiteral("CRViewer1"))->findChild<QGraphicsView *>();
    ASSERT_NE(vista, nullptr);
    const QRect util = forma.screen()->availableGeometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return forma.frameGeometry().width() == util.width(); }, EsperaHolgadaMs));
    // Where the first page lies in the viewer: its top edge, where the header's first line is printed.
    const auto primeraPagina = [&] {
        QRectF pagina;
        for (const QGraphicsItem *i : vista->scene()->items())
            if (!i->parentItem() && (pagina.isNull() || i->sceneBoundingRect().top() < pagina.top()))
                pagina = i->sceneBoundingRect();
        return vista->mapFromScene(pagina).boundingRect();
    };
    for (const QSize &tamanio : {QSize(), QSize(900, 600), QSize(1200, 700)}) {
        SCOPED_TRACE(tamanio.width());
        if (tamanio.isValid()) {
            forma.showNormal();
            forma.resize(tamanio);
            QTest::qWait(20);
        }
        const QRect pagina = primeraPagina();
        EXPECT_GE(pagina.top(), 0);
        EXPECT_LE(pagina.top(), 20);
        EXPECT_NEAR(pagina.width(), vista->viewport()->width(), 30);
    }

    // Once the user has moved down, a new size leaves the page where the user took it.
    QTest::keyClick(vista, Qt::Key_PageDown);
    const int abajo = vista->verticalScrollBar()->value();
    EXPECT_GT(abajo, vista->verticalScrollBar()->minimum());
    forma.resize(1000, 650);
    QTest::qWait(20);
    EXPECT_LT(primeraPagina().top(), 0);
}

} // namespace
