#include "db/procedures/Adjuntos.h"
#include "db/Conexion.h"
#include "db/ErrorBD.h"
#include "support/AsuntosDePrueba.h"
#include "support/BaseDePrueba.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Matter 2026/00001 of area "001"; a folder of scanned pictures and an empty attachments folder.
class AdjuntosTest : public PorMotorConDatos {
protected:
    void SetUp() override
    {
        PorMotorConDatos::SetUp();
        if (!listo())
            return;
        insertaAsuntoCapturado(c(), QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001"));
        for (const char *nombre : {"oficio.jpg", "anexo.jpg", "FOTO.JPG", "foto.jpg"})
            escribe(origen.filePath(QString::fromLatin1(nombre)), QByteArray("imagen ") + nombre);
    }

    static void escribe(const QString &ruta, const QByteArray &contenido)
    {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    static QByteArray lee(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void adjunta(const QStringList &nombres)
    {
        AdjuntaArchivos(c(), adjuntos.path(), clave, origen.path(), nombres, QStringLiteral("prueba"));
    }

    // Every file under the attachments folder, hidden ones too, relative to it.
    QStringList enDisco() const
    {
        QStringList r;
        QDirIterator it(adjuntos.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            r << QDir(adjuntos.path()).relativeFilePath(it.next());
        r.sort();
        return r;
    }

    // "NombreArchivo=RutaArchivo" of the matter's rows, by name.
    QStringList filas()
    {
        QStringList r;
        for (const ArchivoAdjunto &a : TKMSArchivosAdjuntos(c(), clave))
            r << a.NombreArchivo + QLatin1Char('=') + a.RutaArchivo;
        r.sort();
        return r;
    }

    const ClaveAsunto clave{QStringLiteral("00001"), QStringLiteral("2026"), QStringLiteral("001")};
    QTemporaryDir origen;
    QTemporaryDir adjuntos;
};

// Guards against files stored outside the matter's folder, rows without their file (or the reverse), a user
// or time not recorded, and names that differ only in letter case taken for one.
TEST_P(AdjuntosTest, AdjuntaEnLaCarpetaDelAsunto)
{
    adjunta({QStringLiteral("oficio.jpg"), QStringLiteral("anexo.jpg"), QStringLiteral("foto.jpg"),
        QStringLiteral("FOTO.JPG")});
    EXPECT_EQ(filas(),
        QStringList({"FOTO.JPG=FOTO.JPG", "anexo.jpg=anexo.jpg", "foto.jpg=foto.jpg", "oficio.jpg=oficio.jpg"}));
    EXPECT_EQ(enDisco(),
        QStringList({"2026/001/00001/FOTO.JPG", "2026/001/00001/anexo.jpg", "2026/001/00001/foto.jpg",
            "2026/001/00001/oficio.jpg"}));
    EXPECT_EQ(lee(adjuntos.filePath(QStringLiteral("2026/001/00001/FOTO.JPG"))), QByteArray("imagen FOTO.JPG"));
    const auto fila = c().primerRegistro(
        QStringLiteral("SELECT CveUsuario, FechaAdjunto FROM ArchivosAdjuntos WHERE NombreArchivo = 'anexo.jpg'"));
    ASSERT_TRUE(fila.has_value());
    EXPECT_EQ(fila->value(0).toString(), QStringLiteral("prueba"));
    EXPECT_FALSE(fila->value(1).isNull());
}

// Guards against a file on disk replaced by another of the same name (another matter's folder shares none, but
// a file left there must survive), and the row losing the name the user knows.
TEST_P(AdjuntosTest, NombreOcupadoEnDiscoTomaUnaVariante)
{
    const QString carpeta = adjuntos.filePath(QStringLiteral("2026/001/00001/"));
    escribe(carpeta + QStringLiteral("oficio.jpg"), "anterior");
    escribe(carpeta + QStringLiteral("oficio (2).jpg"), "anterior 2");
    adjunta({QStringLiteral("oficio.jpg")});
    EXPECT_EQ(filas(), QStringList({"oficio.jpg=oficio (3).jpg"}));
    EXPECT_EQ(lee(carpeta + QStringLiteral("oficio.jpg")), QByteArray("anterior"));
    EXPECT_EQ(lee(carpeta + QStringLiteral("oficio (2).jpg")), QByteArray("anterior 2"));
    EXPECT_EQ(lee(carpeta + QStringLiteral("oficio (3).jpg")), QByteArray("imagen oficio.jpg"));
    EXPECT_EQ(RutaDeAdjunto(adjuntos.path(), clave, QStringLiteral("oficio (3).jpg")), carpeta + "oficio (3).jpg");
}

// Guards against a half-done attach: any failure leaves neither rows nor files of the call, and says which
// file was already attached.
TEST_P(AdjuntosTest, UnaFallaNoDejaNada)
{
    adjunta({QStringLiteral("anexo.jpg")});
    const QStringList antes = enDisco();

    struct Caso {
        const char *que;
        QStringList nombres;
        int numero;
        QString texto; // empty: any
    };
    const std::vector<Caso> casos = {
        {"the second file already attached", {"oficio.jpg", "anexo.jpg", "foto.jpg"}, NumeroError::ArchivoYaAdjuntado,
            QStringLiteral("anexo.jpg")},
        {"a file that cannot be read", {"oficio.jpg", "no-existe.jpg"}, NumeroError::Archivo, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.que);
        try {
            adjunta(caso.nombres);
            ADD_FAILURE() << "attached";
        } catch (const ErrorBD &e) {
            EXPECT_EQ(e.numero(), caso.numero);
            if (!caso.texto.isEmpty()) {
                EXPECT_EQ(e.texto(), caso.texto);
            }
        }
        EXPECT_EQ(filas(), QStringList({"anexo.jpg=anexo.jpg"}));
        EXPECT_EQ(enDisco(), antes);
    }

    // A matter that is not on file takes nothing either.
    const ClaveAsunto otra{QStringLiteral("00009"), QStringLiteral("2026"), QStringLiteral("001")};
    EXPECT_THROW(AdjuntaArchivos(c(), adjuntos.path(), otra, origen.path(), {QStringLiteral("oficio.jpg")},
                     QStringLiteral("prueba")),
        ErrorBD);
    EXPECT_TRUE(TKMSArchivosAdjuntos(c(), otra).isEmpty());
    EXPECT_EQ(enDisco(), antes);
    EXPECT_FALSE(QFileInfo::exists(adjuntos.filePath(QStringLiteral("2026/001/00009")))) << "a folder for no matter";
}

// Guards against attachments that only the workstation's user who stored them can open: on a shared folder
// every file gets the rights any new file gets under the umask, as exports and letters do.
TEST_P(AdjuntosTest, ElArchivoGuardadoSigueLaMascaraDeCreacion)
{
    const struct {
        mode_t mascara;
        QFileDevice::Permissions otros; // beyond the owner's read and write
    } casos[] = {{077, {}}, {022, QFile::ReadGroup | QFile::ReadOther},
        {002, QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther}};
    const QFileDevice::Permissions propios = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    const mode_t anterior = ::umask(022);
    const char *nombres[] = {"oficio.jpg", "anexo.jpg", "foto.jpg"};
    for (size_t i = 0; i < std::size(casos); ++i) {
        ::umask(casos[i].mascara);
        adjunta({QString::fromLatin1(nombres[i])});
        EXPECT_EQ(QFile::permissions(adjuntos.filePath(QStringLiteral("2026/001/00001/") + nombres[i])),
            propios | casos[i].otros)
            << std::oct << casos[i].mascara;
    }
    ::umask(anterior);
}

// Guards against a name that shows another type than the file has: the marks that turn the direction of text
// (U+202E shows "fotogpj.exe" as "fotoexe.jpg") and control characters never reach the stored or listed name.
TEST_P(AdjuntosTest, NombreSinMarcasDeDireccion)
{
    const struct {
        QString enOrigen;
        QString guardado;
    } casos[] = {
        {QStringLiteral("foto\u202Egpj.exe"), QStringLiteral("fotogpj.exe")},
        {QStringLiteral("\u2067acta\u2069\u200F.pdf\u202A"), QStringLiteral("acta.pdf")},
        {QStringLiteral("oficio\tfirmado\u061C.jpg"), QStringLiteral("oficiofirmado.jpg")},
    };
    QStringList esperadas;
    for (const auto &caso : casos) {
        escribe(origen.filePath(caso.enOrigen), caso.guardado.toUtf8());
        adjunta({caso.enOrigen});
        EXPECT_EQ(lee(adjuntos.filePath(QStringLiteral("2026/001/00001/") + caso.guardado)), caso.guardado.toUtf8());
        esperadas << caso.guardado + QLatin1Char('=') + caso.guardado;
    }
    esperadas.sort();
    EXPECT_EQ(filas(), esperadas);

    // A name of nothing but such marks is refused, with nothing stored.
    escribe(origen.filePath(QStringLiteral("\u202E\u202C")), "x");
    EXPECT_THROW(adjunta({QStringLiteral("\u202E\u202C")}), ErrorBD);
    EXPECT_EQ(filas(), esperadas);
}

// Guards against a name substituted twice: a name holding "%1", "%2" or "%n" keeps them when it takes a variant.
TEST_P(AdjuntosTest, NombreConMarcasDeSustitucion)
{
    const QString carpeta = adjuntos.filePath(QStringLiteral("2026/001/00001/"));
    QStringList esperadas;
    for (const QString &nombre : {QStringLiteral("informe %1 %2.jpg"), QStringLiteral("%n %2%1")}) {
        escribe(origen.filePath(nombre), nombre.toUtf8());
        escribe(carpeta + nombre, "anterior");
        adjunta({nombre});
        const QString variante = nombre.endsWith(QLatin1String(".jpg")) ? nombre.chopped(4) + QStringLiteral(" (2).jpg")
                                                                        : nombre + QStringLiteral(" (2)");
        EXPECT_EQ(lee(carpeta + variante), nombre.toUtf8());
        esperadas << nombre + QLatin1Char('=') + variante;
    }
    esperadas.sort();
    EXPECT_EQ(filas(), esperadas);
}

// Guards against what attaches interrupted midway leave piling up in a matter's folder, or taking the names of
// the files they attached: the next attach to the folder removes their copies (or gives a copy whose row was
// committed the row's name), and never touches a temporary that a live attach holds nor a file that a row names,
// whatever its name.
TEST_P(AdjuntosTest, TemporalesDeUnAdjuntoInterrumpido)
{
    const QString carpeta = adjuntos.filePath(QStringLiteral("2026/001/00001/"));
    // A file the user attached under a temporary's name.
    escribe(origen.filePath(QStringLiteral(".adjunto-00c0ffee")), "adjuntado");
    adjunta({QStringLiteral(".adjunto-00c0ffee")});
    // An attach killed midway: another workstation holds the matter, so the attach waits with its copies made,
    // and is killed then.
    auto otra = base().conecta();
    otra->iniciaTransaccion();
    if (GetParam() == Motor::Postgres)
        otra->consulta(QStringLiteral("SELECT 1 FROM DetalleDelAsunto WHERE Folio = '00001' FOR UPDATE"));
    else
        otra->ejecuta(QStringLiteral("UPDATE DetalleDelAsunto SET Folio = Folio WHERE Folio = '00001'"));
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        try {
            auto propia = base().conecta();
            AdjuntaArchivos(*propia, adjuntos.path(), clave, origen.path(),
                {QStringLiteral("anexo.jpg"), QStringLiteral("foto.jpg")}, QStringLiteral("prueba"));
        } catch (...) {
        }
        ::_exit(0);
    }
    const auto temporales
        = [&] { return QDir(carpeta).entryList({QStringLiteral(".adjunto-????????")}, QDir::Files | QDir::Hidden); };
    for (int i = 0; i < 400 && temporales().size() < 2; ++i)
        ::usleep(25000);
    ::usleep(100000);
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
    otra.reset();
    ASSERT_GE(temporales().size(), 2) << "the killed attach left its copies";
    // One another workstation is copying right now: it holds its lock.
    escribe(carpeta + QStringLiteral(".adjunto-0badcafe"), "copiando");
    const int viva = ::open(QFile::encodeName(carpeta + QStringLiteral(".adjunto-0badcafe")).constData(), O_RDWR);
    ASSERT_EQ(::flock(viva, LOCK_EX | LOCK_NB), 0);
    // Names of other forms are nobody's temporaries.
    escribe(carpeta + QStringLiteral(".adjunto-nota"), "otro");
    // An attach stopped after its row was committed, before its copy took the row's name; and one stopped after
    // it chose a name, its row never committed.
    escribe(carpeta + QStringLiteral(".adjunto-0000abcd-informe.pdf"), "informe");
    TKMIAdjuntarArchivos(
        c(), clave, QStringLiteral("informe.pdf"), QStringLiteral("informe.pdf"), QStringLiteral("prueba"));
    escribe(carpeta + QStringLiteral(".adjunto-0000dcba-perdido.pdf"), "perdido");

    adjunta({QStringLiteral("oficio.jpg")});
    EXPECT_EQ(temporales(), QStringList({".adjunto-00c0ffee", ".adjunto-0badcafe"}));
    EXPECT_EQ(lee(carpeta + QStringLiteral(".adjunto-00c0ffee")), QByteArray("adjuntado"));
    EXPECT_TRUE(QFileInfo::exists(carpeta + QStringLiteral(".adjunto-nota")));
    EXPECT_EQ(lee(carpeta + QStringLiteral("informe.pdf")), QByteArray("informe"));
    EXPECT_EQ(QDir(carpeta).entryList({QStringLiteral("*perdido*")}, QDir::Files | QDir::Hidden), QStringList());
    EXPECT_EQ(filas(),
        QStringList({".adjunto-00c0ffee=.adjunto-00c0ffee", "informe.pdf=informe.pdf", "oficio.jpg=oficio.jpg"}));
    ::close(viva);
    // Nothing of the killed attach is left under a name of its files: they keep their plain names.
    EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("anexo.jpg")));
    EXPECT_FALSE(QFileInfo::exists(carpeta + QStringLiteral("foto.jpg")));
    adjunta({QStringLiteral("anexo.jpg")});
    EXPECT_TRUE(filas().contains(QStringLiteral("anexo.jpg=anexo.jpg")));
    EXPECT_EQ(lee(carpeta + QStringLiteral("anexo.jpg")), QByteArray("imagen anexo.jpg"));
}

VELTA_EN_AMBOS_MOTORES(AdjuntosTest);

} // namespace
