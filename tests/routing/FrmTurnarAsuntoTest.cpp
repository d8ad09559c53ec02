#include "routing/FrmTurnarAsunto.h"
#include "app/Botones.h"
#include "app/Prompts.h"
#include "app/QtPrompts.h"
#include "controls/CmbClaveDescrip.h"
#include "controls/DatosCapturaInicial.h"
#include "db/Fechas.h"
#include "db/procedures/Turnos.h"
#include "followup/FrmSeguimientoAsunto.h"
#include "platform/Reporte.h"
#include "routing/FrmTurnarCopia.h"
#include "support/AperturasDePrueba.h"
#include "support/AsuntosDePrueba.h"
#include "support/Esperas.h"
#include "support/SesionDePrueba.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

QString anio()
{
    return QString::number(QDate::currentDate().year());
}

const QString Prefijo = QStringLiteral("No es posible guardar el registro.\r\r");
const QString SinTitular
    = QStringLiteral("Es posible que el área no tenga asignado ningun titular, por favor verifiquelo. :)");

QString solicitud(const QString &folio)
{
    return QStringLiteral("Se solicita de la manera más atenta su colaboración para darle seguimiento y  resolución"
                          " a éste asunto. Y, con el fin de mantener informado al interesado de su trámite, me permito"
                          " solicitar que nos informe de la resolución con referencia al folio DG/")
        + folio + QLatin1Char('/') + anio();
}

// The routing screen over area "001" (user "prueba", initials "DG"): internal areas "000" to "003"; officials
// "001" ANA PÉREZ (of area 002; her key is the user's area's, so she is pre-selected), "002" LUIS GÓMEZ (head of
// area 002) and "003" BETO RUIZ; area "003" without head official. Matters of this year: 00001 to 00009 wait to
// be routed; 00020 routed with a due date to internal areas "001" and "003"; 00021 routed without due date;
// 00022 concluded with a due date; 00023 marked routed without any agreement.
class FrmTurnarAsuntoTest : public ::testing::TestWithParam<Motor> {
public:
    void SetUp() override
    {
        if (!BaseDePrueba::disponible(GetParam()))
            GTEST_SKIP() << "VELTA_TEST_PG is not set";
        s = std::make_unique<SesionDePrueba>(GetParam());
        Conexion &c = s->c();
        if (!c.existe(QStringLiteral("SELECT 1 FROM Anio WHERE Anio = ?"), {anio()}))
            c.ejecuta(QStringLiteral("INSERT INTO Anio (Anio, Descripcion) VALUES (?, ?)"), {anio(), anio()});
        for (const char *sql : {
                 "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '002', "
                 "'ARCHIVO', '')",
                 "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('001', '003', "
                 "'JURÍDICO', '')",
                 "INSERT INTO PrioridadAsunto (CvePrioridadAsunto, Descripcion) VALUES ('2', 'URGENTE')",
                 "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, "
                 "Correo, Activo, CveMunicipio, CveLocalidad) VALUES ('002', 'LUIS GÓMEZ', '002', '001', '001', 'H', "
                 "'', 'SI', '087',"
                 " '0001')",
                 "INSERT INTO Funcionarios (CveFuncionario, Nombre, CveArea, CveDependencia, CveCargo, CveGenero, "
                 "Correo, Activo, CveMunicipio, CveLocalidad) VALUES ('003', 'BETO RUIZ', '001', '001', '001', 'H', "
                 "'', 'SI', '087',"
                 " '0001')",
                 "UPDATE AreasInternas SET NomResponsable = 'LUIS GÓMEZ' WHERE CveArea = '002' AND CveAreaInt = '000'",
                 "INSERT INTO Areas (CveArea, Nombre, Domicilio, Telefono, TipoArea, Iniciales, RegsARecuperar, "
                 "FolioInicial) VALUES ('003', 'OFICINA SIN TITULAR', NULL, NULL, 'NORMAL', 'OS', 10, '00001')",
                 "INSERT INTO AreasInternas (CveArea, CveAreaInt, Nombre, NomResponsable) VALUES ('003', '000', "
                 "'Jefatura', '')",
             })
            c.ejecuta(QString::fromUtf8(sql));
        for (int i = 1; i <= 9; ++i)
            insertaAsuntoCapturado(c, QStringLiteral("0000%1").arg(i), anio(), QStringLiteral("001"));
        const QDateTime vence(QDate(2027, 2, 10), QTime(0, 0));
        insertaAsuntoTurnado(c, QStringLiteral("00020"), anio(), QStringLiteral("001"),
            {QStringLiteral("001"), QStringLiteral("003")},
            {{QStringLiteral("FechaVencimiento"), vence}, {QStringLiteral("CvePrioridadAsunto"), QStringLiteral("2")},
                {QStringLiteral("CveFuncionario"), QStringLiteral("002")},
                {QStringLiteral("Indicacion"), QStringLiteral("Revisar y contestar.")}});
        insertaAsuntoTurnado(c, QStringLiteral("00021"), anio(), QStringLiteral("001"), {QStringLiteral("000")});
        insertaAsuntoTurnado(c, QStringLiteral("00022"), anio(), QStringLiteral("001"), {QStringLiteral("001")},
            {{QStringLiteral("FechaVencimiento"), vence},
                {QStringLiteral("CveEstatusSegui"), QStringLiteral("CONCLUIDOA")},
                {QStringLiteral("CveEstatusAsunto"), QStringLiteral("CONCLUIDO")}});
        insertaAsuntoCapturado(c, QStringLiteral("00023"), anio(), QStringLiteral("001"),
            {{QStringLiteral("CveEstatusSegui"), QStringLiteral("TURNADOA")}});
        abre();
    }

    void abre(std::optional<ClaveAsunto> asunto = {})
    {
        forma = std::make_unique<FrmTurnarAsunto>(s->sesion(), nullptr, asunto);
        forma->show();
        forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
    }

    ScriptedPrompts &prompts() { return s->prompts(); }
    Conexion &c() { return s->c(); }

    template <typename T = QWidget> T *hijo(const char *nombre) const
    {
        T *w = forma->findChild<T *>(QLatin1String(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    QString texto(const char *etiqueta) const { return hijo<QLabel>(etiqueta)->text(); }
    CmbClaveDescrip *cmb(const char *nombre) const { return hijo<CmbClaveDescrip>(nombre); }
    // The list the user opens and types in, inside a key/description combo.
    QComboBox *listaDe(const char *nombre) const { return cmb(nombre)->findChild<QComboBox *>(); }
    // Picks the combo's entry that begins with the text (or matches it as asked), as the user does.
    void elige(const char *nombre, const QString &texto, Qt::MatchFlags como = Qt::MatchStartsWith)
    {
        const int i = listaDe(nombre)->findText(texto, como);
        ASSERT_GE(i, 0) << nombre << " has no entry " << texto.toStdString();
        eligeDeLaLista(listaDe(nombre), i);
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }
    QPlainTextEdit *indicacion() const { return hijo<QPlainTextEdit>("TxtIndicacion"); }
    QListWidget *internas() const { return hijo<QListWidget>("LstAreasInternas"); }
    bool tabAcuerdoVisible() const { return hijo<QTabWidget>("SSTTurnarAsunto")->isTabVisible(1); }
    bool habilitado(const char *boton) const { return hijo<Botones::BotonConEnabled>(boton)->Enabled(); }
    void clic(const char *boton) { ::pulsa(hijo<Botones::BotonControl>(boton)->boton()); }

    // Looks the matter up as the user does: folio, year, "...".
    void muestra(const QString &folio)
    {
        DatosCapturaInicial *panel = forma->DatosCapturaInicial();
        consultaEnPanel(panel, panel->CveAreaQTurnaAsunto(), folio, anio());
        // The clerk goes on to the agreement's tab when it shows.
        auto *pestanas = hijo<QTabWidget>("SSTTurnarAsunto");
        if (pestanas->isTabVisible(1))
            eligePestania(pestanas, 1);
    }
    // Official mode, when the frame is in the other one.
    void porFuncionario()
    {
        if (!hijo<QRadioButton>("OptPorFunc")->isChecked())
            click(hijo<QRadioButton>("OptPorFunc"));
    }
    void marca(std::initializer_list<int> filas)
    {
        for (int fila : filas)
            marcaEnLaLista(internas(), fila);
    }
    void guarda() { clic("CmdGuardar"); }
    QSqlRecord fila(const QString &folio)
    {
        auto r = c().primerRegistro(QStringLiteral("SELECT * FROM DetalleDelAsunto WHERE Folio = ? AND Anio = ? AND"
                                                   " CveAreaEnt = '001'"),
            {folio, anio()});
        EXPECT_TRUE(r.has_value());
        return r.value_or(QSqlRecord());
    }
    QString columna(const QString &folio, const char *nombre)
    {
        return fila(folio).value(QLatin1String(nombre)).toString();
    }
    QDateTime fecha(const QString &folio, const char *nombre)
    {
        return Fechas::desdeBD(fila(folio).value(QLatin1String(nombre)));
    }
    QStringList filas(const QString &sql, const QString &folio)
    {
        QStringList r;
        QSqlQuery q = c().consulta(sql, {folio, anio()});
        while (q.next())
            r << q.value(0).toString();
        return r;
    }
    QStringList copias(const QString &folio)
    {
        return filas(QStringLiteral("SELECT cveFuncionario FROM CopiaFuncionario WHERE Folio = ? AND Anio = ? AND"
                                    " CveAreaEnt = '001' ORDER BY cveFuncionario"),
            folio);
    }
    QStringList areasInternas(const QString &folio)
    {
        return filas(QStringLiteral("SELECT CveAreaInt FROM Turno_AreaInterna WHERE Folio = ? AND Anio = ? AND"
                                    " CveAreaEnt = '001' AND CveArea = '001' ORDER BY CveAreaInt"),
            folio);
    }
    // Opens the copies dialog from the screen and does in it, while it is open, what the user does; the user
    // leaves it closed. Returns the dialog.
    FrmTurnarCopia *enCopias(const std::function<void(FrmTurnarCopia *)> &hace)
    {
        FrmTurnarCopia *dialogo = nullptr;
        QTimer::singleShot(0, forma.get(), [&] {
            dialogo = forma->findChild<FrmTurnarCopia *>();
            if (!dialogo || !QTest::qWaitForWindowActive(dialogo, EsperaHolgadaMs)) {
                ADD_FAILURE() << "the copies dialog did not open";
                return;
            }
            hace(dialogo);
            if (dialogo->isVisible()) {
                ADD_FAILURE() << "the copies dialog was left open";
                dialogo->hide(); // so that the screen's wait for it ends
            }
        });
        click(hijo<QPushButton>("CmdTurnarCopia"));
        return dialogo;
    }
    void marcaCopia(FrmTurnarCopia *dialogo, const QString &clave, bool marcada = true)
    {
        auto *lista = dialogo->findChild<QListWidget *>(QStringLiteral("LstFuncionarios"));
        for (int i = 0; i < lista->count(); ++i)
            if (lista->item(i)->text().startsWith(clave))
                marcaEnLaLista(lista, i, marcada);
    }
    void pulsa(FrmTurnarCopia *dialogo, const char *boton)
    {
        click(dialogo->findChild<Botones::BotonControl *>(QLatin1String(boton))->boton());
    }
    // Confirms copies to the officials whose keys are given.
    FrmTurnarCopia *confirmaCopias(std::initializer_list<const char *> claves)
    {
        return enCopias([&](FrmTurnarCopia *dialogo) {
            for (const char *clave : claves)
                marcaCopia(dialogo, QLatin1String(clave));
            pulsa(dialogo, "CmdAceptar");
        });
    }
    QColor colorCopia() const { return hijo<QPushButton>("CmdTurnarCopia")->palette().color(QPalette::Button); }

    std::unique_ptr<SesionDePrueba> s;
    std::unique_ptr<FrmTurnarAsunto> forma;
};

// Guards the empty screen: only the matter's tab, nothing to save, the user's area locked, a due date three days
// ahead, mode "Turnar", the print button's own caption, and no way out but "&Cerrar".
TEST_P(FrmTurnarAsuntoTest, PantallaVacia)
{
    EXPECT_EQ(forma->windowTitle(), QStringLiteral("Turnar Asunto"));
    EXPECT_FALSE(forma->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(tabAcuerdoVisible());
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_FALSE(habilitado("CmdCambiarRegistro"));
    EXPECT_TRUE(texto("LblMensajeAUsuario").isEmpty());
    EXPECT_FALSE(hijo<QPushButton>("CmdSeguimiento")->isVisible());
    EXPECT_EQ(forma->DatosCapturaInicial()->Modo(), ModoSeguimiento::Turnar);
    EXPECT_EQ(forma->DatosCapturaInicial()->CveAreaQTurnaAsunto(), QStringLiteral("001"));
    EXPECT_EQ(hijo<QDateEdit>("DTPFechaVencimiento")->date(), QDate::currentDate().addDays(3));
    EXPECT_EQ(internas()->count(), 4);
    EXPECT_EQ(internas()->item(3)->text(), QStringLiteral("JURÍDICO"));
    EXPECT_FALSE(hijo<QCheckBox>("Chkfirma")->isEnabled());
    // This screen's print button names what it prints; the shared one elsewhere reads "&Imprimir".
    EXPECT_EQ(hijo<Botones::CmdImprimir>("CmdImprimir")->boton()->text(), QStringLiteral("&Imprimir Asunto"));
    EXPECT_EQ(Botones::CmdImprimir().boton()->text(), QStringLiteral("&Imprimir"));

    QTest::keyClick(forma.get(), Qt::Key_Escape);
    EXPECT_TRUE(forma->isVisible());
    clic("CmdCerrar");
    EXPECT_FALSE(forma->isVisible());
    EXPECT_EQ(forma->result(), QDialog::Accepted);
}

// Guards a matter waiting to be routed: the defaults the clerk starts from, exactly.
TEST_P(FrmTurnarAsuntoTest, AsuntoEnEsperaDeTurno)
{
    muestra(QStringLiteral("00001"));
    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join('|').toStdString();
    EXPECT_TRUE(tabAcuerdoVisible());
    EXPECT_EQ(texto("LblConsultaFolio"), QStringLiteral("DG/00001/") + anio());
    EXPECT_EQ(cmb("CmbInstruccionAsunto")->Text(), QStringLiteral("C Para su atención y/o resolución"));
    EXPECT_EQ(cmb("CmbPrioridadAsunto")->Text(), QStringLiteral("1 Normal"));
    EXPECT_EQ(indicacion()->toPlainText(), solicitud(QStringLiteral("00001")));
    EXPECT_EQ(cmb("CmbFuncionario")->Text(), QStringLiteral("ANA PÉREZ - 001"));
    EXPECT_EQ(texto("LblArea"), QStringLiteral("RECURSOS HUMANOS"));
    EXPECT_EQ(texto("LblCargo"), QStringLiteral("DIRECTOR"));
    EXPECT_EQ(texto("LblDomicilio"), QStringLiteral("CALLE 2"));
    EXPECT_TRUE(hijo<QLineEdit>("TxtEstablecerFechaVen")->isVisible());
    EXPECT_EQ(hijo<QLineEdit>("TxtEstablecerFechaVen")->text(), QStringLiteral("Clic = Establecer Fecha"));
    EXPECT_FALSE(hijo<QComboBox>("CmbFechaRecordatorio")->isVisible());
    EXPECT_FALSE(hijo<QToolButton>("CmdDeshacer")->isVisible());
    for (int i = 0; i < internas()->count(); ++i)
        EXPECT_EQ(internas()->item(i)->checkState(), Qt::Unchecked);
    EXPECT_EQ(texto("LblMensajeAUsuario"), QStringLiteral("CAPTURADO")); // the matter's MensajeSegui
    EXPECT_TRUE(habilitado("CmdGuardar"));
    EXPECT_TRUE(habilitado("CmdCambiarRegistro"));
    EXPECT_FALSE(habilitado("CmdImprimir"));
    EXPECT_FALSE(hijo<QCheckBox>("Chkfirma")->isEnabled());
    EXPECT_TRUE(hijo<QGroupBox>("FraDatosAcuerdo")->isEnabled());
    EXPECT_FALSE(hijo<QLineEdit>("MskFolio")->isEnabled());
    EXPECT_FALSE(hijo<QLabel>("LblFechaEnvioALaUAS")->text().isEmpty());

    // "D" puts the for-information text, any other instruction the request again; what was typed is lost.
    escribeEn(indicacion(), QStringLiteral("lo que escribió"));
    elige("CmbInstruccionAsunto", QStringLiteral("D"));
    EXPECT_EQ(indicacion()->toPlainText(), QStringLiteral("Para conocimiento."));
    escribeEn(indicacion(), QStringLiteral("otra cosa"));
    elige("CmbInstruccionAsunto", QStringLiteral("C"));
    EXPECT_EQ(indicacion()->toPlainText(), solicitud(QStringLiteral("00001")));
}

// Guards the save's checks: in their order, only the first reason shown, a blank-only indication accepted, and
// nothing written by a refused save.
TEST_P(FrmTurnarAsuntoTest, RevisionesAntesDeGuardar)
{
    struct Caso {
        const char *caso;
        std::function<void(FrmTurnarAsuntoTest &)> prepara;
        QString razon; // empty: saved
    };
    const auto borra
        = [](const char *combo) { return [combo](FrmTurnarAsuntoTest &t) { escribeEn(t.listaDe(combo), QString()); }; };
    const auto sinNada = [borra](FrmTurnarAsuntoTest &t) {
        for (const char *combo : {"CmbFuncionario", "CmbInstruccionAsunto", "CmbPrioridadAsunto"})
            borra(combo)(t);
        escribeEn(t.indicacion(), QString());
    };
    const auto porArea = [](FrmTurnarAsuntoTest &t) { t.click(t.hijo<QRadioButton>("OptPorArea")); };
    const auto areaSinTitular = [porArea](FrmTurnarAsuntoTest &t) {
        porArea(t);
        auto *areas = t.hijo<QComboBox>("CmbAreas");
        eligeDeLaLista(areas, areas->findText(QStringLiteral("OFICINA SIN TITULAR")));
        t.marca({1});
    };
    const Caso casos[] = {
        {"todo falta, por funcionario", sinNada,
            QStringLiteral("Falta seleccionar el funcionario al que se le turnará el asunto. :(")},
        {"todo falta, por área",
            [sinNada, porArea](FrmTurnarAsuntoTest &t) {
                sinNada(t);
                porArea(t);
            },
            QStringLiteral("Falta seleccionar el área al que se turnará el asunto. :(")},
        {"área sin titular", areaSinTitular, SinTitular},
        {"sin instrucción",
            [borra](FrmTurnarAsuntoTest &t) {
                borra("CmbInstruccionAsunto")(t);
                escribeEn(t.indicacion(), QString());
            },
            QStringLiteral("Falta seleccionar la instrucción para el asunto. :(")},
        {"sin prioridad", borra("CmbPrioridadAsunto"),
            QStringLiteral("Falta seleccionar la prioridad para el asunto. :(")},
        {"sin indicación", [](FrmTurnarAsuntoTest &t) { escribeEn(t.indicacion(), QString()); },
            QStringLiteral("Falta capturar la indicación para el asunto. :(")},
        {"sin área interna", [](FrmTurnarAsuntoTest &) {},
            QStringLiteral("Falta seleccionar al menos una de las áreas internas a la que delegará el asunto. :(")},
        {"indicación de blancos",
            [](FrmTurnarAsuntoTest &t) {
                escribeEn(t.indicacion(), QStringLiteral("   "));
                t.marca({1});
            },
            QString()},
    };
    int folio = 1;
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        const QString f = QStringLiteral("0000%1").arg(folio);
        // Each case from the defaults of a matter just shown.
        if (habilitado("CmdCambiarRegistro"))
            clic("CmdCambiarRegistro");
        muestra(f);
        porFuncionario();
        prompts().limpia();
        caso.prepara(*this);
        guarda();
        if (caso.razon.isEmpty()) {
            EXPECT_TRUE(prompts().vacio()) << prompts().textos().join('|').toStdString();
            EXPECT_EQ(columna(f, "CveEstatusSegui"), QStringLiteral("TURNADOA"));
            EXPECT_EQ(columna(f, "Indicacion"), QStringLiteral("   "));
            ++folio;
            continue;
        }
        // For the area without head official its choice has already said so once.
        ASSERT_FALSE(prompts().vacio());
        EXPECT_EQ(prompts().ultimo().texto, Prefijo + caso.razon);
        EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
        EXPECT_EQ(columna(f, "CveEstatusSegui"), QStringLiteral("PARATURNAR"));
        EXPECT_TRUE(areasInternas(f).isEmpty());
        EXPECT_TRUE(habilitado("CmdGuardar"));
    }
}

// Guards the stored routing of a matter to be attended, made as a clerk does: by official, due date with a
// reminder, two internal areas and a copy; and the routed state of the screen afterwards.
TEST_P(FrmTurnarAsuntoTest, TurnoPorFuncionarioConFechaRecordatorioYCopia)
{
    muestra(QStringLiteral("00001"));
    elige("CmbFuncionario", QStringLiteral("- 002"), Qt::MatchEndsWith);
    EXPECT_EQ(texto("LblArea"), QStringLiteral("RECURSOS HUMANOS"));
    elige("CmbPrioridadAsunto", QStringLiteral("2"));
    // The due date's box shows once the cover over it is clicked.
    click(hijo<QLineEdit>("TxtEstablecerFechaVen"));
    eligeFecha(hijo<QDateEdit>("DTPFechaVencimiento"), QDate(2027, 3, 10));
    auto *recordatorio = hijo<QComboBox>("CmbFechaRecordatorio");
    EXPECT_TRUE(recordatorio->isVisible());
    EXPECT_TRUE(hijo<QToolButton>("CmdDeshacer")->isVisible());
    eligeDeLaLista(recordatorio, 2);
    marca({1, 3});
    ASSERT_NE(confirmaCopias({"003"}), nullptr);
    EXPECT_TRUE(forma->CopiaParaFuncionario());
    EXPECT_EQ(colorCopia(), QColor(255, 192, 128));
    guarda();

    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join('|').toStdString();
    const QString f = QStringLiteral("00001");
    EXPECT_EQ(columna(f, "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_EQ(columna(f, "CveEstatusAsunto"), QStringLiteral("ENTRAMITE"));
    EXPECT_EQ(columna(f, "TipoOperacion"), QStringLiteral("AT"));
    EXPECT_EQ(columna(f, "CveFuncionario"), QStringLiteral("002"));
    EXPECT_EQ(columna(f, "CveArea"), QStringLiteral("002"));
    EXPECT_EQ(columna(f, "CvePrioridadAsunto"), QStringLiteral("2"));
    EXPECT_EQ(columna(f, "Indicacion"), solicitud(f));
    EXPECT_EQ(fecha(f, "FechaVencimiento"), QDateTime(QDate(2027, 3, 10), QTime(0, 0)));
    EXPECT_EQ(fecha(f, "FechaRecordatorio"), QDateTime(QDate(2027, 3, 8), QTime(0, 0)));
    EXPECT_EQ(fecha(f, "FechaDeAcuerdo"), fecha(f, "FechaOperacion"));
    EXPECT_EQ(areasInternas(f), QStringList({"001", "003"}));
    EXPECT_EQ(copias(f), QStringList({"003"}));

    EXPECT_EQ(texto("LblMensajeAUsuario"), QStringLiteral("El asunto fue turnado correctamente. ;)"));
    EXPECT_FALSE(hijo<QGroupBox>("FraDatosAcuerdo")->isEnabled());
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_TRUE(habilitado("CmdImprimir"));
    EXPECT_TRUE(hijo<QCheckBox>("Chkfirma")->isEnabled());
    EXPECT_FALSE(hijo<QToolButton>("CmdDeshacer")->isVisible());
    EXPECT_FALSE(forma->CopiaParaFuncionario());
    EXPECT_NE(colorCopia(), QColor(255, 192, 128)); // the next matter starts without copies
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forma->findChild<FrmTurnarCopia *>(), nullptr);
}

// Guards the reminder: computed from the due date when chosen (a week before the 10th is the 3rd), kept when the
// date moves afterwards, cleared by the undo button, and nothing at all without a due date.
TEST_P(FrmTurnarAsuntoTest, RecordatorioAlElegirlo)
{
    struct Caso {
        int entrada;
        int diaRecordatorio; // 0: FechaNula
        bool mueveFecha;
        bool deshace;
        bool sinFecha;
    };
    const Caso casos[] = {{1, 9, false, false, false}, {2, 8, false, false, false}, {3, 7, false, false, false},
        {4, 3, true, false, false}, {0, 0, false, false, false}, {4, 0, false, true, false},
        {0, 0, false, false, true}};
    int folio = 1;
    for (const Caso &caso : casos) {
        const QString f = QStringLiteral("0000%1").arg(folio++);
        SCOPED_TRACE(f.toStdString());
        if (habilitado("CmdCambiarRegistro"))
            clic("CmdCambiarRegistro");
        muestra(f);
        auto *fechaVen = hijo<QDateEdit>("DTPFechaVencimiento");
        // Without the click on its cover the due date's box stays covered: the date it holds is not given.
        if (!caso.sinFecha) {
            click(hijo<QLineEdit>("TxtEstablecerFechaVen"));
            eligeFecha(fechaVen, QDate(2027, 3, 10));
            auto *lista = hijo<QComboBox>("CmbFechaRecordatorio");
            EXPECT_EQ(lista->currentText(), QStringLiteral("Nunca"));
            eligeDeLaLista(lista, caso.entrada);
        }
        if (caso.mueveFecha)
            eligeFecha(fechaVen, QDate(2027, 3, 25));
        if (caso.deshace) {
            click(hijo<QToolButton>("CmdDeshacer"));
            EXPECT_TRUE(hijo<QLineEdit>("TxtEstablecerFechaVen")->isVisible());
            EXPECT_FALSE(hijo<QComboBox>("CmbFechaRecordatorio")->isVisible());
        }
        marca({0});
        guarda();
        EXPECT_TRUE(prompts().vacio()) << prompts().textos().join('|').toStdString();
        const bool conFecha = !caso.sinFecha && !caso.deshace;
        EXPECT_EQ(
            fecha(f, "FechaVencimiento"), conFecha ? QDateTime(fechaVen->date(), QTime(0, 0)) : Fechas::FechaNula());
        EXPECT_EQ(fecha(f, "FechaRecordatorio"),
            caso.diaRecordatorio ? QDateTime(QDate(2027, 3, caso.diaRecordatorio), QTime(0, 0)) : Fechas::FechaNula());
    }
    // The next matter starts without due date and without reminder.
    clic("CmdCambiarRegistro");
    muestra(QStringLiteral("00008"));
    EXPECT_TRUE(hijo<QLineEdit>("TxtEstablecerFechaVen")->isVisible());
    EXPECT_FALSE(hijo<QComboBox>("CmbFechaRecordatorio")->isVisible());
    EXPECT_EQ(hijo<QDateEdit>("DTPFechaVencimiento")->date(), QDate::currentDate());
}

// Guards routing for information only from the screen: concluded at once, with the routing's own stamp.
TEST_P(FrmTurnarAsuntoTest, TurnoParaConocimiento)
{
    muestra(QStringLiteral("00001"));
    elige("CmbInstruccionAsunto", QStringLiteral("D"));
    marca({0, 2});
    guarda();
    const QString f = QStringLiteral("00001");
    EXPECT_EQ(columna(f, "CveEstatusSegui"), QStringLiteral("CONCLUIDOC"));
    EXPECT_EQ(columna(f, "CveEstatusAsunto"), QStringLiteral("CONCLUIDO"));
    EXPECT_EQ(columna(f, "TipoOperacion"), QStringLiteral("AC"));
    EXPECT_EQ(columna(f, "Indicacion"), QStringLiteral("Para conocimiento."));
    EXPECT_EQ(columna(f, "ResumenRespuesta"), QStringLiteral("Para conocimiento."));
    EXPECT_EQ(fecha(f, "FechaActEdoAsunto"), fecha(f, "FechaDeAcuerdo"));
    EXPECT_EQ(fecha(f, "FechaVencimiento"), Fechas::FechaNula());
    EXPECT_EQ(fecha(f, "FechaRecordatorio"), Fechas::FechaNula());
    EXPECT_EQ(areasInternas(f), QStringList({"000", "002"}));
    EXPECT_EQ(texto("LblMensajeAUsuario"), QStringLiteral("El asunto fue turnado correctamente. ;)"));
}

// Guards the copies dialog: two confirmed copies are written; a confirmation whose ticks were then removed writes
// none; closing with "SI" drops the choice and the colour, "NO" keeps the dialog and its ticks.
TEST_P(FrmTurnarAsuntoTest, CopiasAFuncionarios)
{
    muestra(QStringLiteral("00001"));
    FrmTurnarCopia *copia = enCopias([this](FrmTurnarCopia *dialogo) {
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Turnar Copia a Funcionario"));
        auto *lista = dialogo->findChild<QListWidget *>(QStringLiteral("LstFuncionarios"));
        ASSERT_EQ(lista->count(), 3);
        EXPECT_EQ(lista->item(0)->text(), QStringLiteral("001 ANA PÉREZ"));
        EXPECT_EQ(lista->item(1)->text(), QStringLiteral("003 BETO RUIZ"));
        EXPECT_EQ(dialogo->findChild<Botones::BotonControl *>(QStringLiteral("CmdAceptar"))->toolTip(),
            QStringLiteral("Cerrar y confirmar selección"));
        pulsa(dialogo, "CmdAceptar");
    });
    ASSERT_NE(copia, nullptr);
    EXPECT_FALSE(forma->CopiaParaFuncionario()); // nothing ticked: no confirmation
    EXPECT_EQ(confirmaCopias({"001", "002"}), copia);
    EXPECT_TRUE(forma->CopiaParaFuncionario());
    EXPECT_FALSE(copia->isVisible());
    // The same dialog, its ticks kept; closing it with "NO" keeps it open and its ticks.
    EXPECT_EQ(enCopias([this](FrmTurnarCopia *dialogo) {
        EXPECT_EQ(dialogo->FuncionariosMarcados(), QStringList({"001", "002"}));
        prompts().responde(Prompts::Respuesta::No);
        pulsa(dialogo, "CmdCerrar");
        EXPECT_EQ(prompts().ultimo().texto,
            QStringLiteral("Ha hecho clic en el botón cerrar...\r\rSi seleccionó algún funcionario ya no se le"
                           " enviará notificación del asunto.\r\r¿Desea continuar sin enviar copia a los"
                           " funcionarios seleccionados?"));
        EXPECT_TRUE(dialogo->isVisible());
        EXPECT_TRUE(forma->CopiaParaFuncionario());
        EXPECT_EQ(dialogo->FuncionariosMarcados(), QStringList({"001", "002"}));
        pulsa(dialogo, "CmdAceptar");
    }),
        copia);

    marca({1});
    guarda();
    EXPECT_EQ(copias(QStringLiteral("00001")), QStringList({"001", "002"}));

    // Confirmed, then every tick removed: no copy.
    clic("CmdCambiarRegistro");
    muestra(QStringLiteral("00002"));
    copia = confirmaCopias({"003"});
    enCopias([this](FrmTurnarCopia *dialogo) {
        marcaCopia(dialogo, QStringLiteral("003"), false);
        pulsa(dialogo, "CmdAceptar");
    });
    EXPECT_TRUE(forma->CopiaParaFuncionario());
    marca({1});
    guarda();
    EXPECT_EQ(columna(QStringLiteral("00002"), "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_TRUE(copias(QStringLiteral("00002")).isEmpty());

    // Closed with "SI": the choice is dropped.
    clic("CmdCambiarRegistro");
    muestra(QStringLiteral("00003"));
    confirmaCopias({"001"});
    EXPECT_EQ(colorCopia(), QColor(255, 192, 128));
    enCopias([this](FrmTurnarCopia *dialogo) {
        prompts().responde(Prompts::Respuesta::Si);
        pulsa(dialogo, "CmdCerrar");
    });
    EXPECT_FALSE(forma->CopiaParaFuncionario());
    EXPECT_NE(colorCopia(), QColor(255, 192, 128));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forma->findChild<FrmTurnarCopia *>(), nullptr);
    marca({1});
    guarda();
    EXPECT_TRUE(copias(QStringLiteral("00003")).isEmpty());
}

// Guards a save whose chain fails at its last insert: nothing written, the failure shown with its number and
// text, the screen still in new routing with its copies kept, and the retry then routes.
TEST_P(FrmTurnarAsuntoTest, FallaAlFinalDeLaCadenaNoDejaNada)
{
    muestra(QStringLiteral("00001"));
    FrmTurnarCopia *copia = confirmaCopias({"002"});
    ASSERT_NE(copia, nullptr);
    marca({1, 2});
    // The last internal area ticked disappears from the catalog after the screen listed it.
    c().ejecuta(QStringLiteral("DELETE FROM AreasInternas WHERE CveArea = '001' AND CveAreaInt = '002'"));
    guarda();
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_TRUE(prompts().ultimo().texto.startsWith(
        QStringLiteral("La operación de almacenar no se realizó. Inténtelo nuevamente.\r\r")))
        << prompts().ultimo().texto.toStdString();
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_EQ(columna(QStringLiteral("00001"), "CveEstatusSegui"), QStringLiteral("PARATURNAR"));
    EXPECT_TRUE(copias(QStringLiteral("00001")).isEmpty());
    EXPECT_TRUE(areasInternas(QStringLiteral("00001")).isEmpty());
    EXPECT_TRUE(habilitado("CmdGuardar"));
    EXPECT_TRUE(hijo<QGroupBox>("FraDatosAcuerdo")->isEnabled());
    EXPECT_TRUE(forma->CopiaParaFuncionario());
    EXPECT_EQ(copia->FuncionariosMarcados(), QStringList({"002"}));

    marcaEnLaLista(internas(), 2, false);
    guarda();
    EXPECT_EQ(columna(QStringLiteral("00001"), "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_EQ(copias(QStringLiteral("00001")), QStringList({"002"}));
}

// Guards two workstations routing one matter: the second screen's save says exactly that another workstation
// changed it, writes nothing of its own, and then shows the matter as a new lookup would: routed, with the
// other workstation's agreement, nothing left to save and the copies chosen dropped.
TEST_P(FrmTurnarAsuntoTest, OtraEstacionLoTurnoAntes)
{
    muestra(QStringLiteral("00001"));
    {
        auto otra = s->base().conecta();
        TurnoDelAsunto t;
        t.Acuerdo = {{QStringLiteral("00001"), anio(), QStringLiteral("001")}, Fechas::FechaNula(),
            QStringLiteral("003"), QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("001"),
            QStringLiteral("C"), QStringLiteral("1"), QStringLiteral("DE LA OTRA"), {}, {}, QStringLiteral("prueba"),
            {}, Fechas::FechaNula()};
        t.AreasInternas = {QStringLiteral("000")};
        t.CveAreaUsuario = QStringLiteral("001");
        turnaAsunto(*otra, t);
    }
    confirmaCopias({"002"});
    marca({2});
    guarda();
    ASSERT_EQ(prompts().mostrados().size(), 1u);
    EXPECT_EQ(prompts().ultimo().texto, Mensajes::AsuntoModificado);
    EXPECT_EQ(columna(QStringLiteral("00001"), "Indicacion"), QStringLiteral("DE LA OTRA"));
    EXPECT_EQ(areasInternas(QStringLiteral("00001")), QStringList({"000"}));
    EXPECT_TRUE(copias(QStringLiteral("00001")).isEmpty());

    EXPECT_EQ(texto("LblMensajeAUsuario"), QStringLiteral("El asunto ya ha sido turnado."));
    EXPECT_EQ(texto("LblConsultaFolio"), QStringLiteral("DG/00001/") + anio());
    EXPECT_TRUE(tabAcuerdoVisible());
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_FALSE(hijo<QGroupBox>("FraDatosAcuerdo")->isEnabled());
    EXPECT_TRUE(habilitado("CmdImprimir"));
    EXPECT_TRUE(hijo<QPushButton>("CmdSeguimiento")->isVisible());
    EXPECT_EQ(indicacion()->toPlainText(), QStringLiteral("DE LA OTRA"));
    EXPECT_EQ(cmb("CmbFuncionario")->Text(), QStringLiteral("BETO RUIZ - 003"));
    EXPECT_EQ(internas()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(internas()->item(2)->checkState(), Qt::Unchecked);
    EXPECT_NE(colorCopia(), QColor(255, 192, 128));
    EXPECT_EQ(prompts().mostrados().size(), 1u);

    // The next matter is routed without the copies chosen for the refused routing.
    clic("CmdCambiarRegistro");
    muestra(QStringLiteral("00002"));
    marca({1});
    guarda();
    EXPECT_EQ(columna(QStringLiteral("00002"), "CveEstatusSegui"), QStringLiteral("TURNADOA"));
    EXPECT_TRUE(copias(QStringLiteral("00002")).isEmpty());
}

// Guards an already routed matter: read-only, its stored agreement and ticks, the due-date banner, "&Seguim.";
// "No Tiene" for no due date and for a concluded matter; a routed matter without agreement says so.
TEST_P(FrmTurnarAsuntoTest, AsuntoYaTurnado)
{
    muestra(QStringLiteral("00020"));
    EXPECT_EQ(texto("LblMensajeAUsuario"), QStringLiteral("El asunto ya ha sido turnado."));
    EXPECT_TRUE(tabAcuerdoVisible());
    EXPECT_FALSE(hijo<QGroupBox>("FraDatosAcuerdo")->isEnabled());
    EXPECT_FALSE(habilitado("CmdGuardar"));
    EXPECT_TRUE(habilitado("CmdImprimir"));
    EXPECT_TRUE(hijo<QCheckBox>("Chkfirma")->isEnabled());
    EXPECT_TRUE(hijo<QPushButton>("CmdSeguimiento")->isVisible());
    EXPECT_EQ(cmb("CmbFuncionario")->Text(), QStringLiteral("LUIS GÓMEZ - 002"));
    EXPECT_EQ(cmb("CmbInstruccionAsunto")->Text(), QStringLiteral("C PARA SU ATENCIÓN"));
    EXPECT_EQ(cmb("CmbPrioridadAsunto")->Text(), QStringLiteral("2 URGENTE"));
    EXPECT_EQ(indicacion()->toPlainText(), QStringLiteral("Revisar y contestar."));
    EXPECT_EQ(hijo<QDateEdit>("DTPFechaVencimiento")->date(), QDate(2027, 2, 10));
    EXPECT_FALSE(hijo<QLineEdit>("TxtEstablecerFechaVen")->isVisible());
    EXPECT_TRUE(hijo<QLabel>("LblMensajeFechaVen")->isVisible());
    EXPECT_EQ(texto("LblMensajeFechaVen"),
        QStringLiteral("El asunto ha sido marcado con una Fecha de Vencimiento para su atención y/o resolución."));
    QStringList marcadas;
    for (int i = 0; i < internas()->count(); ++i)
        if (internas()->item(i)->checkState() == Qt::Checked)
            marcadas << internas()->item(i)->text();
    EXPECT_EQ(marcadas, QStringList({"OFICINA", "JURÍDICO"}));

    for (const char *folio : {"00021", "00022"}) {
        SCOPED_TRACE(folio);
        clic("CmdCambiarRegistro");
        muestra(QString::fromLatin1(folio));
        EXPECT_TRUE(hijo<QLineEdit>("TxtEstablecerFechaVen")->isVisible());
        EXPECT_EQ(hijo<QLineEdit>("TxtEstablecerFechaVen")->text(), QStringLiteral("No Tiene"));
        EXPECT_FALSE(hijo<QLabel>("LblMensajeFechaVen")->isVisible());
    }

    clic("CmdCambiarRegistro");
    muestra(QStringLiteral("00023"));
    ASSERT_FALSE(prompts().vacio());
    EXPECT_EQ(prompts().ultimo().texto, QStringLiteral("El asunto no ha sido turnado, verifique."));
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
    EXPECT_FALSE(tabAcuerdoVisible());
    EXPECT_FALSE(habilitado("CmdGuardar"));
}

// Guards "&Otro Reg": the matter's fields unlocked and the agreement cleared, the save keeping its state (a save
// over the emptied screen refused by its first check, nothing written), and "&Seguim." kept once shown.
TEST_P(FrmTurnarAsuntoTest, OtroRegistro)
{
    // The signature box can be ticked only while a routed matter is shown; the save stays off.
    muestra(QStringLiteral("00020"));
    click(hijo<QCheckBox>("Chkfirma"));
    ASSERT_TRUE(hijo<QCheckBox>("Chkfirma")->isChecked());
    ASSERT_FALSE(habilitado("CmdGuardar"));
    clic("CmdCambiarRegistro");
    EXPECT_FALSE(hijo<QCheckBox>("Chkfirma")->isChecked());
    EXPECT_FALSE(habilitado("CmdGuardar"));

    // A matter to be routed with its receiver and an internal area chosen, then "&Otro Reg" and "&Guardar".
    struct Caso {
        const char *caso;
        std::function<void(FrmTurnarAsuntoTest &)> eligeReceptor;
        QString razon;
    };
    const Caso casos[] = {
        {"por funcionario",
            [](FrmTurnarAsuntoTest &t) {
                t.porFuncionario();
                t.elige("CmbFuncionario", QStringLiteral("- 002"), Qt::MatchEndsWith);
            },
            QStringLiteral("Falta seleccionar el funcionario al que se le turnará el asunto. :(")},
        // The area chosen stays: the instruction is the first thing missing.
        {"por área",
            [](FrmTurnarAsuntoTest &t) {
                t.click(t.hijo<QRadioButton>("OptPorArea"));
                auto *areas = t.hijo<QComboBox>("CmbAreas");
                eligeDeLaLista(areas, areas->findText(QStringLiteral("RECURSOS HUMANOS")));
            },
            QStringLiteral("Falta seleccionar la instrucción para el asunto. :(")},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.caso);
        muestra(QStringLiteral("00001"));
        caso.eligeReceptor(*this);
        marca({1});
        ASSERT_TRUE(habilitado("CmdGuardar"));
        clic("CmdCambiarRegistro");
        EXPECT_FALSE(tabAcuerdoVisible());
        EXPECT_EQ(hijo<QTabWidget>("SSTTurnarAsunto")->currentIndex(), 0);
        EXPECT_TRUE(hijo<QLineEdit>("MskFolio")->isEnabled());
        EXPECT_FALSE(habilitado("CmdCambiarRegistro"));
        EXPECT_TRUE(habilitado("CmdGuardar"));
        EXPECT_TRUE(cmb("CmbFuncionario")->Text().isEmpty());
        EXPECT_TRUE(texto("LblArea").isEmpty() && texto("LblCargo").isEmpty());
        EXPECT_TRUE(cmb("CmbInstruccionAsunto")->Text().isEmpty());
        EXPECT_TRUE(indicacion()->toPlainText().isEmpty());
        EXPECT_TRUE(texto("LblFechaEnvioALaUAS").isEmpty());
        EXPECT_FALSE(hijo<QCheckBox>("Chkfirma")->isChecked());
        EXPECT_EQ(hijo<QDateEdit>("DTPFechaVencimiento")->date(), QDate::currentDate());
        EXPECT_TRUE(forma->DatosCapturaInicial()->ClaveMostrada().vacia());
        EXPECT_FALSE(hijo<QPushButton>("CmdSeguimiento")->isHidden());

        prompts().limpia();
        guarda();
        ASSERT_EQ(prompts().textos(), QStringList{Prefijo + caso.razon});
        EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Critico);
        EXPECT_EQ(columna(QStringLiteral("00001"), "CveEstatusSegui"), QStringLiteral("PARATURNAR"));
        EXPECT_TRUE(areasInternas(QStringLiteral("00001")).isEmpty());
        EXPECT_TRUE(habilitado("CmdGuardar"));
        EXPECT_FALSE(tabAcuerdoVisible());
    }
}

// Guards the hand-overs: a matter handed in is written into the panel once, at the first showing, with its year;
// "&Seguim." hands the follow-up screen the matter shown in mode "Seguimiento" and restores "Turnar"; with no
// matter shown it does nothing.
TEST_P(FrmTurnarAsuntoTest, EntregasDeAsunto)
{
    abre(ClaveAsunto{QStringLiteral("00021"), anio(), QStringLiteral("001")});
    auto *folio = hijo<QLineEdit>("MskFolio");
    EXPECT_EQ(folio->text(), QStringLiteral("00021"));
    EXPECT_TRUE(forma->DatosCapturaInicial()->ClaveMostrada().vacia()); // not looked up by itself
    escribeEn(folio, QString());
    forma->hide();
    forma->show();
    forma->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
    EXPECT_TRUE(folio->text().isEmpty());

    QList<std::pair<ClaveAsunto, ModoSeguimiento>> aperturas;
    AperturasDePrueba::instala(s->sesion(), [&](Pantalla pantalla, const Entrega &entrega) {
        EXPECT_EQ(pantalla, Pantalla::Seguimiento);
        EXPECT_TRUE(entrega.ConsultaInmediata);
        aperturas.append({entrega.Clave, entrega.Modo});
        return Cierre::SinGuardar;
    });
    muestra(QStringLiteral("00021"));
    click(hijo<QPushButton>("CmdSeguimiento"));
    ASSERT_EQ(aperturas.size(), 1);
    EXPECT_EQ(aperturas.first().first, (ClaveAsunto{QStringLiteral("00021"), anio(), QStringLiteral("001")}));
    EXPECT_EQ(aperturas.first().second, ModoSeguimiento::Seguimiento);
    EXPECT_EQ(forma->DatosCapturaInicial()->Modo(), ModoSeguimiento::Turnar);

    clic("CmdCambiarRegistro");
    click(hijo<QPushButton>("CmdSeguimiento"));
    EXPECT_EQ(aperturas.size(), 1);
    // A matter waiting to be routed can still be opened here afterwards.
    muestra(QStringLiteral("00001"));
    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join('|').toStdString();
    EXPECT_TRUE(habilitado("CmdGuardar"));
}

// Guards against the activation's Tab keystrokes run again when one of the screen's own message boxes closes (the
// real prompts' box, activated and closed as the clerk does): the focus stays in the box the message was about.
// Another screen of the program opened over it and closed runs them, as the screen's activation does.
TEST_P(FrmTurnarAsuntoTest, TrasUnMensajeElFocoSigueDondeEstaba)
{
    muestra(QStringLiteral("00001"));
    QTest::mouseClick(indicacion()->viewport(), Qt::LeftButton);
    ASSERT_TRUE(indicacion()->hasFocus());
    // Closes the window that opens over the screen, once it is the active one, as the clerk does.
    const auto cierraLaQueAbra = [&](const char *clase) {
        QTimer::singleShot(0, forma.get(), [clase] {
            QWidget *abierta = QApplication::activeModalWidget();
            ASSERT_NE(abierta, nullptr);
            EXPECT_TRUE(abierta->inherits(clase)) << abierta->metaObject()->className();
            ASSERT_TRUE(QTest::qWaitForWindowActive(abierta, EsperaHolgadaMs));
            QTest::keyClick(abierta, Qt::Key_Return);
        });
    };
    const auto deVueltaEnLaPantalla = [&] {
        forma->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(forma.get(), EsperaHolgadaMs));
        QTest::qWait(20);
    };

    QtPrompts reales(forma.get());
    cierraLaQueAbra("QMessageBox");
    MensajeError(reales, QStringLiteral("Es necesario capturar la indicación."));
    deVueltaEnLaPantalla();
    EXPECT_EQ(QApplication::focusWidget(), indicacion())
        << "after the message the focus is in " << QApplication::focusWidget()->objectName().toStdString();

    QDialog otra(forma.get());
    auto *aceptar = new QPushButton(QStringLiteral("Aceptar"), &otra);
    aceptar->setDefault(true);
    QObject::connect(aceptar, &QPushButton::clicked, &otra, &QDialog::accept);
    cierraLaQueAbra("QDialog");
    otra.exec();
    deVueltaEnLaPantalla();
    EXPECT_NE(QApplication::focusWidget(), indicacion()) << "the return from another screen ran no activation";
}

// Guards the real hand-over: "&Seguim." opens the follow-up screen modal with the routed matter already looked up
// (its whole key), and the routing screen is back in its own mode afterwards.
TEST_P(FrmTurnarAsuntoTest, SeguimientoAbreLaPantallaDeSeguimiento)
{
    // A routed matter has its history written by the routing.
    c().ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET Antecedentes = 'TURNADO' WHERE Folio = '00021'"));
    muestra(QStringLiteral("00021"));
    ClaveAsunto vista;
    QTimer espera;
    QObject::connect(&espera, &QTimer::timeout, [&] {
        auto *seguimiento = qobject_cast<FrmSeguimientoAsunto *>(QApplication::activeModalWidget());
        if (!seguimiento)
            return;
        vista = seguimiento->findChild<DatosCapturaInicial *>()->ClaveMostrada();
        if (!vista.vacia())
            seguimiento->done(QDialog::Accepted);
    });
    espera.start(20);
    QTimer::singleShot(EsperaHolgadaMs, &espera, [] {
        if (QWidget *w = QApplication::activeModalWidget())
            static_cast<QDialog *>(w)->done(QDialog::Rejected);
    });
    click(hijo<QPushButton>("CmdSeguimiento"));
    EXPECT_EQ(vista, (ClaveAsunto{QStringLiteral("00021"), anio(), QStringLiteral("001")}));
    EXPECT_EQ(forma->DatosCapturaInicial()->Modo(), ModoSeguimiento::Turnar);
    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join('|').toStdString();
}

// Guards the routing sheet's print: it reads the matter shown (its whole key) and reaches the destination question
// without a failure, leaving no scratch row behind; "Cancelar" prints nothing.
TEST_P(FrmTurnarAsuntoTest, ImprimeLaHojaDelAsuntoMostrado)
{
    QStringList leidos;
    s->sesion().vistaPreviaDeReportes = [&](Reportes::Reporte &r, QWidget *) {
        for (const QSqlRecord &f : r.filas())
            leidos << f.value(QStringLiteral("Folio")).toString() + QLatin1Char('/')
                    + f.value(QStringLiteral("Anio")).toString() + QLatin1Char('/')
                    + f.value(QStringLiteral("CveAreaEnt")).toString();
    };
    muestra(QStringLiteral("00021"));
    click(hijo<QCheckBox>("Chkfirma"));
    prompts().limpia();
    prompts().responde(Prompts::Respuesta::Cancelar);
    clic("CmdImprimir");
    ASSERT_EQ(prompts().textos().size(), 1) << prompts().textos().join('|').toStdString();
    EXPECT_TRUE(prompts().textos().first().endsWith(Mensajes::TextoDestino))
        << prompts().textos().first().toStdString();
    EXPECT_TRUE(leidos.isEmpty());
    prompts().responde(Prompts::Respuesta::No);
    clic("CmdImprimir");
    EXPECT_EQ(leidos, QStringList{QStringLiteral("00021/") + anio() + QStringLiteral("/001")});
    EXPECT_EQ(c().valor(QStringLiteral("SELECT COUNT(*) FROM TKMSTablaTmp")).toInt(), 0);
}

// Guards the receiver choice: the filters (empty lists everything, no match empties and says so), the mode switch
// emptying the receiver shown, an area without head official, routing by area to its head official, and an
// official typed into the combo being the one routed to.
TEST_P(FrmTurnarAsuntoTest, EleccionDelReceptor)
{
    muestra(QStringLiteral("00001"));
    auto *funcionarios = cmb("CmbFuncionario");
    auto *filtrar = hijo<QPushButton>("CmdFiltrar");
    auto *nombreFunc = hijo<QLineEdit>("TxtNombreFunc");
    escribeEn(nombreFunc, QStringLiteral("gomez"));
    click(filtrar);
    EXPECT_EQ(funcionarios->ListCount(), 1);
    escribeEn(nombreFunc, QStringLiteral("zz'z"));
    click(filtrar);
    EXPECT_EQ(funcionarios->ListCount(), 0);
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("No existen nombres que conicidan con la palabra o frase que proporcionó, verifique."));
    EXPECT_EQ(prompts().ultimo().icono, Prompts::Icono::Informativo);
    escribeEn(nombreFunc, QString());
    click(filtrar);
    EXPECT_EQ(funcionarios->ListCount(), 3);

    click(hijo<QRadioButton>("OptPorArea"));
    EXPECT_FALSE(funcionarios->isVisible());
    EXPECT_TRUE(funcionarios->Text().isEmpty());
    EXPECT_TRUE(texto("LblCargo").isEmpty() && texto("LblDomicilio").isEmpty());
    auto *areas = hijo<QComboBox>("CmbAreas");
    EXPECT_TRUE(areas->isVisible());
    EXPECT_EQ(areas->count(), 3);
    EXPECT_EQ(areas->currentIndex(), -1);
    auto *nombreArea = hijo<QLineEdit>("TxtNombreArea");
    escribeEn(nombreArea, QStringLiteral("ninguna"));
    click(filtrar);
    EXPECT_EQ(areas->count(), 0);
    EXPECT_EQ(prompts().ultimo().texto,
        QStringLiteral("No existen áreas que conicidan con la palabra o frase que proporcionó, verifique."));
    escribeEn(nombreArea, QStringLiteral("recursos"));
    click(filtrar);
    EXPECT_EQ(areas->count(), 1);
    escribeEn(nombreArea, QString());
    click(filtrar);
    EXPECT_EQ(areas->count(), 3);

    prompts().limpia();
    eligeDeLaLista(areas, areas->findText(QStringLiteral("OFICINA SIN TITULAR")));
    EXPECT_EQ(prompts().ultimo().texto, SinTitular);
    eligeDeLaLista(areas, areas->findText(QStringLiteral("RECURSOS HUMANOS")));
    EXPECT_EQ(texto("LblNombreFuncionario"), QStringLiteral("LUIS GÓMEZ"));
    EXPECT_EQ(texto("LblCargo"), QStringLiteral("DIRECTOR"));
    EXPECT_EQ(texto("LblTelefonos"), QStringLiteral("556"));
    marca({0});
    prompts().limpia();
    guarda();
    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join('|').toStdString();
    EXPECT_EQ(columna(QStringLiteral("00001"), "CveFuncionario"), QStringLiteral("002"));
    EXPECT_EQ(columna(QStringLiteral("00001"), "CveArea"), QStringLiteral("002"));

    // By official, a name typed over the pre-selected one and left: that official receives the matter.
    clic("CmdCambiarRegistro");
    muestra(QStringLiteral("00002"));
    porFuncionario();
    EXPECT_EQ(funcionarios->Text(), QStringLiteral("ANA PÉREZ - 001"));
    QComboBox *combo = listaDe("CmbFuncionario");
    escribeEn(combo, QStringLiteral("BETO RUIZ - 003"));
    QTest::keyClick(combo, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_FALSE(combo->hasFocus());
    EXPECT_EQ(texto("LblArea"), QStringLiteral("001 DIRECCIÓN GENERAL"));
    EXPECT_EQ(texto("LblCargo"), QStringLiteral("001 DIRECTOR"));
    marca({0});
    guarda();
    EXPECT_EQ(columna(QStringLiteral("00002"), "CveFuncionario"), QStringLiteral("003"));
    EXPECT_EQ(columna(QStringLiteral("00002"), "CveArea"), QStringLiteral("001"));

    // A typed official that does not exist keeps the focus in the combo, whether the user leaves it with Tab or
    // clicks "Guardar": the click saves nothing and says only that.
    const QString Inexistente
        = QStringLiteral("Seleccione un funcionario existente en la lista de elementos, verifique. :)");
    clic("CmdCambiarRegistro");
    muestra(QStringLiteral("00003"));
    escribeEn(combo, QStringLiteral("NADIE - 999"));
    QTest::keyClick(combo, Qt::Key_Tab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->hasFocus(); }, EsperaHolgadaMs));
    EXPECT_EQ(prompts().ultimo().texto, Inexistente);
    marca({0});
    escribeEn(combo, QStringLiteral("NADIE - 999"));
    prompts().limpia();
    guarda();
    EXPECT_TRUE(QTest::qWaitFor([&] { return combo->hasFocus(); }, EsperaHolgadaMs));
    EXPECT_EQ(prompts().textos(), QStringList{Inexistente});
    EXPECT_EQ(columna(QStringLiteral("00003"), "CveEstatusSegui"), QStringLiteral("PARATURNAR"));
}

// Guards a failed read: at load the screen says so and stays usable; on showing a routed matter whose agreement
// cannot be read it says so and shows no agreement.
TEST_P(FrmTurnarAsuntoTest, LecturaFallida)
{
    s->duenio().ejecuta(QStringLiteral("ALTER TABLE PrioridadAsunto RENAME TO PrioridadAsuntoAparte"));
    abre();
    ASSERT_FALSE(prompts().vacio());
    EXPECT_TRUE(
        prompts().ultimo().texto.startsWith(QStringLiteral("No fue posible leer las listas de la pantalla.\r\r")))
        << prompts().ultimo().texto.toStdString();
    prompts().limpia();
    muestra(QStringLiteral("00020"));
    ASSERT_FALSE(prompts().vacio());
    EXPECT_TRUE(
        prompts().ultimo().texto.startsWith(QStringLiteral("No fue posible consultar el acuerdo del asunto.\r\r")))
        << prompts().ultimo().texto.toStdString();
    EXPECT_FALSE(tabAcuerdoVisible());
    EXPECT_TRUE(habilitado("CmdCambiarRegistro"));
    s->duenio().ejecuta(QStringLiteral("ALTER TABLE PrioridadAsuntoAparte RENAME TO PrioridadAsunto"));
    clic("CmdCambiarRegistro");
    muestra(QStringLiteral("00020"));
    EXPECT_TRUE(tabAcuerdoVisible());
}

// Guards the keys the screen gives: Enter in the header panel looks the matter up, elsewhere it moves to the next
// field (a new line in no box); the window manager's close is refused on the screen and the copies dialog.
TEST_P(FrmTurnarAsuntoTest, TeclasDeLaPantalla)
{
    auto *folio = hijo<QLineEdit>("MskFolio");
    escribeEn(folio, QStringLiteral("00001"));
    QTest::keyClick(folio, Qt::Key_Return);
    EXPECT_EQ(forma->DatosCapturaInicial()->ClaveMostrada().Folio, QStringLiteral("00001"));
    EXPECT_TRUE(prompts().vacio()) << prompts().textos().join('|').toStdString();

    eligePestania(hijo<QTabWidget>("SSTTurnarAsunto"), 1);
    click(indicacion());
    ASSERT_TRUE(indicacion()->hasFocus());
    QTest::keyClick(indicacion(), Qt::Key_Return);
    EXPECT_FALSE(indicacion()->hasFocus());
    EXPECT_EQ(indicacion()->toPlainText(), solicitud(QStringLiteral("00001")));

    QCloseEvent cierre;
    QCoreApplication::sendEvent(forma->windowHandle(), &cierre);
    EXPECT_TRUE(forma->isVisible());
    FrmTurnarCopia copia(s->sesion());
    copia.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&copia, EsperaHolgadaMs));
    QCloseEvent cierreCopia;
    QCoreApplication::sendEvent(copia.windowHandle(), &cierreCopia);
    EXPECT_TRUE(copia.isVisible());
}

// The copies dialog on its own: nothing ticked at first, and its close box and Esc refused.
TEST_P(FrmTurnarAsuntoTest, DialogoDeCopiasSolo)
{
    FrmTurnarCopia dialogo(s->sesion());
    dialogo.show();
    EXPECT_TRUE(dialogo.FuncionariosMarcados().isEmpty());
    EXPECT_FALSE(dialogo.windowFlags() & Qt::WindowCloseButtonHint);
    QTest::keyClick(&dialogo, Qt::Key_Escape);
    EXPECT_TRUE(dialogo.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Motores, FrmTurnarAsuntoTest, ::testing::Values(Motor::Sqlite, Motor::Postgres), nombreMotor);

} // namespace
