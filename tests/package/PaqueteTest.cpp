#include "db/Conexion.h"
#include "db/ConfiguracionBD.h"
#include "db/Guia.h"
#include "platform/DiccionarioOrtografico.h"
#include "platform/Reporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <tuple>

// The package every workstation installs, made by CPack from this build as scripts/package makes it, and checked
// as a workstation gets it: its declared dependencies, its files, and its programs run from where it unpacks.

namespace {

struct Resultado {
    int codigo = -1;
    QString salida;
    QString errores;
};

// Runs a program to its end in the given folder (the current one when empty) and environment.
Resultado ejecuta(const QString &programa, const QStringList &argumentos, const QString &carpeta = {},
    const QProcessEnvironment &entorno = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.setProcessEnvironment(entorno);
    p.start(programa, argumentos);
    EXPECT_TRUE(p.waitForStarted()) << programa.toStdString();
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(240000)) << programa.toStdString();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
        QString::fromUtf8(p.readAllStandardError())};
}

QString ejecutaBien(const QString &programa, const QStringList &argumentos, const QString &carpeta = {})
{
    const Resultado r = ejecuta(programa, argumentos, carpeta);
    EXPECT_EQ(r.codigo, 0) << programa.toStdString() << " " << argumentos.join(u' ').toStdString() << ":\n"
                           << r.salida.toStdString() << r.errores.toStdString();
    return r.salida;
}

// The packages the program needs and does not link, as the project lists them for the package and for
// scripts/install-deps.
QStringList paquetesDeEjecucion()
{
    QFile lista(QStringLiteral(VELTA_SOURCE "/packaging/runtime-packages"));
    EXPECT_TRUE(lista.open(QIODevice::ReadOnly));
    QStringList paquetes;
    for (const QString &linea : QString::fromUtf8(lista.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!linea.startsWith(u'#'))
            paquetes << linea.trimmed();
    return paquetes;
}

// The texts of a program (each ended by a NUL) that name the folder. A build under the sanitizers keeps the path of
// every compiled source file in the program, as the name of its instrumented module: a name, never a file the
// program reads, so those alone are let through there.
QStringList textosQueNombran(const QByteArray &contenido, const QByteArray &carpeta)
{
    QStringList textos;
    for (qsizetype en = contenido.indexOf(carpeta); en >= 0; en = contenido.indexOf(carpeta, en + 1)) {
        const qsizetype inicio = contenido.lastIndexOf('\0', en) + 1;
        const qsizetype fin = contenido.indexOf('\0', en);
        const QString texto = QString::fromUtf8(contenido.mid(inicio, (fin < 0 ? contenido.size() : fin) - inicio));
#ifdef VELTA_SANITIZERS
        static const QRegularExpression modulo(QStringLiteral("\\.(c|cc|cpp|h)$"));
        if (modulo.match(texto).hasMatch())
            continue;
#endif
        if (!textos.contains(texto))
            textos.append(texto);
    }
    return textos;
}

// The keys of a desktop entry's group "Desktop Entry", as the desktop reads them.
QMap<QString, QString> claves(const QString &ruta)
{
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << ruta.toStdString();
    QMap<QString, QString> valores;
    QString grupo;
    for (const QString &linea : QString::fromUtf8(archivo.readAll()).split(u'\n')) {
        if (linea.startsWith(u'['))
            grupo = linea;
        else if (grupo == QLatin1String("[Desktop Entry]") && linea.contains(u'=') && !linea.startsWith(u'#'))
            valores.insert(linea.section(u'=', 0, 0).trimmed(), linea.section(u'=', 1).trimmed());
    }
    return valores;
}

// The files the program loads or reads at run time without linking them, as this machine has them: Qt's plugins
// (SQL drivers, the X11 platform, printing, JPEG pictures, composed accents), Qt's Spanish translation, the Spanish
// dictionary, and the fonts the screens and reports name.
QStringList archivosDeEjecucion()
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
    QStringList archivos;
    for (const char *plugin : {"sqldrivers/libqsqlite.so", "sqldrivers/libqsqlpsql.so", "platforms/libqxcb.so",
             "printsupport/libcupsprintersupport.so", "imageformats/libqjpeg.so",
             "platforminputcontexts/libcomposeplatforminputcontextplugin.so"})
        archivos << plugins + u'/' + QLatin1String(plugin);
    archivos << QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_es.qm");
    const auto diccionario = DiccionarioOrtografico::buscaEspaniol(DiccionarioOrtografico::carpetaDelSistema());
    EXPECT_TRUE(diccionario.has_value()) << "no Spanish dictionary on this machine";
    if (diccionario)
        archivos << diccionario->dic;
    for (const QString &familia : {QStringLiteral("DejaVu Sans"), Reportes::Familia, QStringLiteral("Comic Neue"),
             QStringLiteral("Liberation Serif")}) {
        const QStringList encontrada = ejecutaBien(
            QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family}|%{file}"), familia})
                                           .split(u'|');
        EXPECT_EQ(encontrada.value(0), familia) << "font not installed";
        archivos << encontrada.value(1);
    }
    return archivos;
}

// The installed packages that hold the files, by file (one call: dpkg reads its database each time).
QMap<QString, QString> paquetesDe(const QStringList &archivos)
{
    QMap<QString, QString> paquetes;
    for (const QString &linea : ejecutaBien(QStringLiteral("dpkg"), QStringList{QStringLiteral("-S")} + archivos)
                                    .split(u'\n', Qt::SkipEmptyParts))
        paquetes.insert(linea.section(QStringLiteral(": "), 1), linea.section(u':', 0, 0));
    return paquetes;
}

// The names in a Depends field, without their versions: "libc6 (>= 2.34), libqt6core6" gives libc6, libqt6core6.
QStringList nombresDeDependencias(const QString &campo)
{
    QStringList nombres;
    for (const QString &d : campo.split(u',', Qt::SkipEmptyParts))
        nombres << d.trimmed().section(u' ', 0, 0);
    return nombres;
}

class PaqueteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dpkgDeb = QStandardPaths::findExecutable(QStringLiteral("dpkg-deb"));
        if (m_dpkgDeb.isEmpty())
            GTEST_SKIP() << "not a Debian system: no dpkg-deb";
        ASSERT_TRUE(m_carpeta.isValid());
        const Resultado cpack = ejecuta(QStringLiteral(VELTA_CPACK),
            {QStringLiteral("--config"), QStringLiteral(VELTA_BUILD "/CPackConfig.cmake"), QStringLiteral("-B"),
                m_carpeta.filePath(QStringLiteral("paquete"))});
        ASSERT_EQ(cpack.codigo, 0) << cpack.salida.toStdString() << cpack.errores.toStdString();
        const QString arquitectura
            = ejecutaBien(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).trimmed();
        m_deb = m_carpeta.filePath(QStringLiteral("paquete/velta_%1_%2.deb").arg(VELTA_VERSION, arquitectura));
        ASSERT_TRUE(QFileInfo::exists(m_deb))
            << "CPack made: "
            << QDir(m_carpeta.filePath(QStringLiteral("paquete"))).entryList(QDir::Files).join(u' ').toStdString();
        m_raiz = m_carpeta.filePath(QStringLiteral("raiz"));
        ejecutaBien(m_dpkgDeb, {QStringLiteral("-x"), m_deb, m_raiz});
    }

    QString campo(const char *nombre) const
    {
        return ejecutaBien(m_dpkgDeb, {QStringLiteral("-f"), m_deb, QLatin1String(nombre)}).trimmed();
    }
    QString instalado(const QString &ruta) const { return m_raiz + QStringLiteral("/usr/") + ruta; }

    // The checks of the one package a run of CPack makes.
    void declaraLoQueElProgramaNecesita() const;
    void instalaLosProgramasSuEntradaDeMenuYSuIcono() const;
    void losProgramasInstaladosNoDependenDelArbolDeFuentes() const;
    void traeSuGuiaSuChangelogYSusManuales() const;
    void pasaLaRevisionDeLintian() const;

    QTemporaryDir m_carpeta;
    QString m_dpkgDeb;
    QString m_deb;
    QString m_raiz;
};

// Guards against a package that installs but leaves the program unable to start or to work: the libraries the
// binaries link must come from dpkg-shlibdeps, and what the program loads without linking it (Qt's SQL drivers
// and platform plugins, the fonts, Qt's Spanish translations, the dictionary) must be declared beside them.
void PaqueteTest::declaraLoQueElProgramaNecesita() const
{
    EXPECT_EQ(campo("Package"), QStringLiteral("velta"));
    EXPECT_EQ(campo("Version"), QStringLiteral(VELTA_VERSION));
    const QStringList depende = nombresDeDependencias(campo("Depends"));
    for (const QString &paquete : paquetesDeEjecucion())
        EXPECT_TRUE(depende.contains(paquete)) << paquete.toStdString() << " missing from the Depends field";
    // What the program loads without linking it, by the package that holds it here (a package the binaries
    // link, or one of the list).
    const QStringList archivos = archivosDeEjecucion();
    const QMap<QString, QString> paquetes = paquetesDe(archivos);
    for (const QString &archivo : archivos) {
        const QString paquete = paquetes.value(archivo);
        EXPECT_TRUE(depende.contains(paquete))
            << archivo.toStdString() << " comes with " << paquete.toStdString() << ", missing from the Depends field";
    }
    // A few of the linked libraries, found only when dpkg-shlibdeps read the binaries.
    for (const char *linkada : {"libc6", "libqt6widgets6", "libqt6printsupport6", "libqt6sql6", "libsodium23"})
        EXPECT_TRUE(depende.contains(QLatin1String(linkada)))
            << linkada << " missing: " << depende.join(u' ').toStdString();
}

// Guards against a package missing a file a workstation needs (a program, the menu entry, its icon) or
// carrying one it must not (test programs, build output), and against a menu entry the desktop refuses.
void PaqueteTest::instalaLosProgramasSuEntradaDeMenuYSuIcono() const
{
    QStringList archivos;
    for (const QString &linea : ejecutaBien(m_dpkgDeb, {QStringLiteral("-c"), m_deb}).split(u'\n', Qt::SkipEmptyParts))
        if (!linea.endsWith(u'/'))
            archivos << linea.section(QStringLiteral(" ./"), 1);
    archivos.sort();
    EXPECT_EQ(archivos,
        QStringList({QStringLiteral("usr/bin/velta"), QStringLiteral("usr/bin/velta-admin"),
            QStringLiteral("usr/share/applications/velta.desktop"), QStringLiteral("usr/share/doc/velta/changelog.gz"),
            QStringLiteral("usr/share/doc/velta/copyright"),
            QStringLiteral("usr/share/doc/velta/guia-de-la-oficina.md.gz"),
            QStringLiteral("usr/share/icons/hicolor/256x256/apps/velta.png"),
            QStringLiteral("usr/share/man/man1/velta.1.gz"), QStringLiteral("usr/share/man/man8/velta-admin.8.gz")}));

    for (const char *programa : {"bin/velta", "bin/velta-admin"})
        EXPECT_TRUE(QFileInfo(instalado(QLatin1String(programa))).isExecutable()) << programa;

    const QString entrada = instalado(QStringLiteral("share/applications/velta.desktop"));
    const QMap<QString, QString> clave = claves(entrada);
    EXPECT_EQ(clave.value(QStringLiteral("Type")), QStringLiteral("Application"));
    EXPECT_EQ(clave.value(QStringLiteral("Name")), QStringLiteral("VELTA"));
    EXPECT_EQ(clave.value(QStringLiteral("Exec")), QStringLiteral("velta"));
    EXPECT_EQ(clave.value(QStringLiteral("Icon")), QStringLiteral("velta"));
    EXPECT_FALSE(clave.value(QStringLiteral("Comment")).isEmpty());
    EXPECT_TRUE(clave.value(QStringLiteral("Categories")).split(u';').contains(QStringLiteral("Office")))
        << clave.value(QStringLiteral("Categories")).toStdString();
    const QString validador = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validador.isEmpty()) {
        const Resultado r = ejecuta(validador, {entrada});
        EXPECT_EQ(r.codigo, 0) << r.salida.toStdString() << r.errores.toStdString();
        EXPECT_EQ(r.salida + r.errores, QString()) << "desktop-file-validate warns";
    }

    // The icon theme looks the icon up by the size its folder names.
    const QImage icono(instalado(QStringLiteral("share/icons/hicolor/256x256/apps/velta.png")));
    EXPECT_EQ(icono.size(), QSize(256, 256));
}

// Guards against an installed program that still reaches into the folders it was built from (a template, a
// dictionary or a font looked up there, a library path into the build): on a workstation they do not exist.
// The installed velta-admin prepares a database and adds an area, run from where the package unpacks.
void PaqueteTest::losProgramasInstaladosNoDependenDelArbolDeFuentes() const
{
    for (const char *programa : {"bin/velta", "bin/velta-admin"}) {
        QFile binario(instalado(QLatin1String(programa)));
        ASSERT_TRUE(binario.open(QIODevice::ReadOnly));
        const QByteArray contenido = binario.readAll();
        EXPECT_EQ(textosQueNombran(contenido, VELTA_SOURCE), QStringList())
            << programa << " names the source folder " << VELTA_SOURCE;
        EXPECT_EQ(textosQueNombran(contenido, VELTA_BUILD), QStringList())
            << programa << " names the build folder " << VELTA_BUILD;
    }

    // A scratch home and working folder, and no configuration of this machine's user: only what was installed.
    const QString base = m_carpeta.filePath(QStringLiteral("velta.sqlite"));
    QProcessEnvironment entorno;
    entorno.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    entorno.insert(QStringLiteral("HOME"), m_carpeta.path());
    entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const QString admin = instalado(QStringLiteral("bin/velta-admin"));
    for (const QStringList &orden : {QStringList{QStringLiteral("init")},
             QStringList{QStringLiteral("add-area"), QStringLiteral("001"), QStringLiteral("SECRETARÍA PARTICULAR")}}) {
        const Resultado r
            = ejecuta(admin, QStringList{QStringLiteral("--sqlite"), base} + orden, m_carpeta.path(), entorno);
        EXPECT_EQ(r.codigo, 0) << orden.join(u' ').toStdString() << ": " << r.errores.toStdString();
    }
    auto c = Conexion::abre(ConfiguracionBD::sqlite(base));
    EXPECT_EQ(c->valor(QStringLiteral("SELECT Nombre FROM Areas WHERE CveArea = '001'")).toString(),
        QStringLiteral("SECRETARÍA PARTICULAR"));
    // Both programs say the package's version, the one a workstation was given; velta without a display too.
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
    const Resultado programa
        = ejecuta(instalado(QStringLiteral("bin/velta")), {QStringLiteral("--version")}, m_carpeta.path(), entorno);
    EXPECT_EQ(programa.codigo, 0);
    EXPECT_EQ(programa.salida, QStringLiteral("VELTA %1\n").arg(VELTA_VERSION));
    const Resultado version
        = ejecuta(admin, {QStringLiteral("--sqlite"), base, QStringLiteral("version")}, m_carpeta.path(), entorno);
    EXPECT_TRUE(version.salida.startsWith(QStringLiteral("VELTA %1, ").arg(VELTA_VERSION)))
        << version.salida.toStdString();
}

// A file of the package, uncompressed (gzip -dc).
QString descomprimido(const QString &ruta)
{
    return ejecutaBien(QStringLiteral("gzip"), {QStringLiteral("-dc"), ruta});
}

// Guards against a workstation without the guide its messages send the technician to, against a package whose
// changelog or maintainer Debian's tools cannot read, and against manual pages that say less than the programs: the
// guide is installed where the messages name it, as the repository holds it; the changelog's one entry is this
// version's, signed by the package's maintainer; each program's page, in Spanish, carries its --help.
void PaqueteTest::traeSuGuiaSuChangelogYSusManuales() const
{
    const QString guia = m_raiz + QLatin1String(Guia::Archivo);
    ASSERT_TRUE(QFileInfo::exists(guia)) << Guia::Archivo;
    QFile fuente(QStringLiteral(VELTA_SOURCE "/docs/guia-de-la-oficina.md"));
    ASSERT_TRUE(fuente.open(QIODevice::ReadOnly));
    EXPECT_EQ(descomprimido(guia), QString::fromUtf8(fuente.readAll()));

    const QString mantenedor = campo("Maintainer");
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral(R"(^[^<>]+ <[^@<>\s]+@[^@<>\s]+\.[a-z]+>$)")).match(mantenedor).hasMatch())
        << mantenedor.toStdString();
    const QStringList changelog = descomprimido(instalado(QStringLiteral("share/doc/velta/changelog.gz"))).split(u'\n');
    ASSERT_GE(changelog.size(), 5);
    EXPECT_TRUE(changelog.first().startsWith(QStringLiteral("velta (%1) ").arg(VELTA_VERSION)))
        << changelog.first().toStdString();
    EXPECT_TRUE(changelog.at(4).startsWith(QStringLiteral(" -- %1  ").arg(mantenedor)))
        << changelog.at(4).toStdString();

    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    for (const auto &[pagina, programa, ayuda] :
        {std::tuple(QStringLiteral("share/man/man1/velta.1.gz"), QStringLiteral("bin/velta"), QStringLiteral("--help")),
            std::tuple(QStringLiteral("share/man/man8/velta-admin.8.gz"), QStringLiteral("bin/velta-admin"),
                QStringLiteral("help"))}) {
        SCOPED_TRACE(pagina.toStdString());
        const QString roff = descomprimido(instalado(pagina));
        for (const char *seccion : {"\n.SH NOMBRE\n", "\n.SH SINOPSIS\n", "\n.SH DESCRIPCIÓN\n", "\n.SH ARCHIVOS\n"})
            EXPECT_TRUE(roff.contains(QString::fromUtf8(seccion))) << seccion;
        EXPECT_TRUE(
            QString(roff).replace(QStringLiteral("\\-"), QStringLiteral("-")).contains(QLatin1String(Guia::Archivo)));
        if (man.isEmpty())
            continue;
        // The page as a reader gets it: every line of the program's help is in it (words as the help has them).
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
        entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const Resultado leida = ejecuta(man,
            {QStringLiteral("--nh"), QStringLiteral("--nj"), QStringLiteral("-l"), instalado(pagina)}, {}, entorno);
        EXPECT_EQ(leida.codigo, 0) << leida.errores.toStdString();
        const QString texto = leida.salida.simplified().remove(QRegularExpression(QStringLiteral(".\x08")));
        for (const QString &linea : ejecutaBien(instalado(programa), {ayuda}).split(u'\n', Qt::SkipEmptyParts)) {
            const QString palabras = linea.simplified().remove(QStringLiteral("uso: "));
            EXPECT_TRUE(texto.contains(palabras)) << palabras.toStdString();
        }
    }
}

// Guards against a package that Debian's own checker refuses or warns about (a malformed maintainer, no changelog,
// a program without its manual page, a copyright file without its notice): lintian, where it is installed,
// reports no error and no warning.
void PaqueteTest::pasaLaRevisionDeLintian() const
{
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty()) {
        std::cout << "lintian is not installed (scripts/install-deps installs it): the package is not checked\n";
        return;
    }
    const Resultado r = ejecuta(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), m_deb});
    EXPECT_EQ(r.codigo, 0) << r.salida.toStdString() << r.errores.toStdString();
    EXPECT_EQ(r.salida, QString());
}

// An empty commit in the repository at `carpeta`, by a fixed author.
void confirmaVacio(const QString &git, const QString &carpeta, const QString &mensaje)
{
    ejecutaBien(git,
        {QStringLiteral("-c"), QStringLiteral("user.name=VELTA"), QStringLiteral("-c"),
            QStringLiteral("user.email=velta@example.org"), QStringLiteral("commit"), QStringLiteral("--allow-empty"),
            QStringLiteral("-q"), QStringLiteral("-m"), mensaje},
        carpeta);
}

// The version of sources at a commit, as the build computes it.
QString versionDe(const QString &fuentes)
{
    return ejecutaBien(QStringLiteral(VELTA_CMAKE),
        {QStringLiteral("-DVELTA_RELEASE=" VELTA_RELEASE), QStringLiteral("-DVELTA_SOURCES=") + fuentes,
            QStringLiteral("-P"), QStringLiteral(VELTA_SOURCE "/cmake/VeltaVersion.cmake")})
        .trimmed();
}

// The same for the build a package is made from (scripts/package), which may fetch history and may refuse.
Resultado versionParaPaqueteDe(const QString &fuentes)
{
    return ejecuta(QStringLiteral(VELTA_CMAKE),
        {QStringLiteral("-DVELTA_RELEASE=" VELTA_RELEASE), QStringLiteral("-DVELTA_SOURCES=") + fuentes,
            QStringLiteral("-DVELTA_PACKAGE=ON"), QStringLiteral("-P"),
            QStringLiteral(VELTA_SOURCE "/cmake/VeltaVersion.cmake")});
}

bool esMasNueva(const QString &nueva, const QString &anterior)
{
    return ejecuta(
               QStringLiteral("dpkg"), {QStringLiteral("--compare-versions"), nueva, QStringLiteral("gt"), anterior})
               .codigo
        == 0;
}

// Guards against a second release that apt calls "already the newest version" and leaves uninstalled: each commit
// gives a version dpkg orders after the one before it (sources without git before every counted one), and a
// package of the later version installs over the earlier one, its files in place of the earlier's.
TEST_F(PaqueteTest, LaVersionSiguienteSeInstalaSobreLaAnterior)
{
    if (IsSkipped())
        return;
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    if (git.isEmpty())
        GTEST_SKIP() << "no git on this machine";
    const QString fuentes = m_carpeta.filePath(QStringLiteral("fuentes"));
    ASSERT_TRUE(QDir().mkpath(fuentes));
    const QString sinGit = versionDe(fuentes);
    const auto confirma = [&](const char *mensaje) { confirmaVacio(git, fuentes, QLatin1String(mensaje)); };
    ejecutaBien(git, {QStringLiteral("init"), QStringLiteral("-q")}, fuentes);
    confirma("primera");
    const QString primera = versionDe(fuentes);
    confirma("segunda");
    const QString segunda = versionDe(fuentes);
    EXPECT_EQ(primera, QStringLiteral(VELTA_RELEASE ".1"));
    EXPECT_EQ(segunda, QStringLiteral(VELTA_RELEASE ".2"));
    EXPECT_TRUE(esMasNueva(segunda, primera)) << segunda.toStdString() << " " << primera.toStdString();
    EXPECT_TRUE(esMasNueva(primera, sinGit)) << primera.toStdString() << " " << sinGit.toStdString();
    EXPECT_TRUE(esMasNueva(QStringLiteral(VELTA_RELEASE ".10"), segunda)) << "counted as a number, not as text";

    // The two packages of this build, one per version, installed one after the other into a root of their own.
    const auto empaqueta = [&](const QString &version) {
        const QString carpeta = m_carpeta.filePath(QStringLiteral("paquete-") + version);
        ejecutaBien(QStringLiteral(VELTA_CPACK),
            {QStringLiteral("--config"), QStringLiteral(VELTA_BUILD "/CPackConfig.cmake"), QStringLiteral("-R"),
                version, QStringLiteral("-B"), carpeta});
        const QStringList debs = QDir(carpeta).entryList({QStringLiteral("*.deb")}, QDir::Files);
        EXPECT_EQ(debs.size(), 1);
        return debs.isEmpty() ? QString() : QDir(carpeta).filePath(debs.first());
    };
    const QString debPrimera = empaqueta(primera);
    const QString debSegunda = empaqueta(segunda);
    ASSERT_FALSE(HasFailure());
    const QString raiz = m_carpeta.filePath(QStringLiteral("estacion"));
    for (const char *carpeta : {"var/lib/dpkg/info", "var/lib/dpkg/updates", "var/lib/dpkg/triggers"})
        ASSERT_TRUE(QDir().mkpath(raiz + u'/' + QLatin1String(carpeta)));
    for (const char *archivo : {"var/lib/dpkg/status", "var/lib/dpkg/available"}) {
        QFile vacio(raiz + u'/' + QLatin1String(archivo));
        ASSERT_TRUE(vacio.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    const QStringList dpkg
        = {QStringLiteral("--root=") + raiz, QStringLiteral("--log=") + raiz + QStringLiteral("/dpkg.log"),
            QStringLiteral("--force-depends"), QStringLiteral("--force-not-root")};
    const auto instala = [&](const QString &deb) {
        const Resultado r = ejecuta(QStringLiteral("dpkg"), dpkg + QStringList{QStringLiteral("-i"), deb}, {}, entorno);
        EXPECT_EQ(r.codigo, 0) << r.salida.toStdString() << r.errores.toStdString();
        return r.salida;
    };
    instala(debPrimera);
    EXPECT_TRUE(instala(debSegunda).contains(QStringLiteral("Unpacking velta (%1) over (%2)").arg(segunda, primera)));
    EXPECT_EQ(ejecutaBien(QStringLiteral("dpkg-query"),
                  {QStringLiteral("--root=") + raiz, QStringLiteral("-W"), QStringLiteral("-f=${Version}"),
                      QStringLiteral("velta")}),
        segunda);
    // Every installed file is the second package's, as its checksums say.
    const Resultado verificacion = ejecuta(QStringLiteral("dpkg"),
        {QStringLiteral("--root=") + raiz, QStringLiteral("--verify"), QStringLiteral("velta")}, {}, entorno);
    EXPECT_EQ(verificacion.codigo, 0);
    EXPECT_EQ(verificacion.salida + verificacion.errores, QString());
    for (const char *archivo : {"usr/bin/velta", "usr/bin/velta-admin", "usr/share/doc/velta/copyright"})
        EXPECT_TRUE(QFileInfo::exists(raiz + u'/' + QLatin1String(archivo))) << archivo;
}

// Guards against a package made from a shallow clone (git clone --depth 1), numbered by the one commit it holds
// (1.0.1) and so older to apt than every package made before it: built for a package, the clone first fetches the
// rest of its history and is numbered as its branch; when the repository it came from cannot be reached, the build
// stops, saying why and what to run. Any other build of it is numbered as sources without git, never counted.
TEST(VersionDelPaquete, UnClonSuperficialSeCompletaOSeRechaza)
{
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    if (git.isEmpty())
        GTEST_SKIP() << "no git on this machine";
    QTemporaryDir carpeta;
    const QString rama = carpeta.filePath(QStringLiteral("rama"));
    ASSERT_TRUE(QDir().mkpath(rama));
    ejecutaBien(git, {QStringLiteral("init"), QStringLiteral("-q")}, rama);
    for (const char *mensaje : {"primera", "segunda", "tercera"})
        confirmaVacio(git, rama, QLatin1String(mensaje));
    const QString cuenta = QStringLiteral(VELTA_RELEASE ".3");
    ASSERT_EQ(versionDe(rama), cuenta);
    const auto clona = [&](const char *nombre) {
        const QString destino = carpeta.filePath(QLatin1String(nombre));
        ejecutaBien(git,
            {QStringLiteral("clone"), QStringLiteral("-q"), QStringLiteral("--depth"), QStringLiteral("1"),
                QStringLiteral("file://") + rama, destino});
        return destino;
    };
    const auto superficial = [&](const QString &clon) {
        return ejecutaBien(git, {QStringLiteral("rev-parse"), QStringLiteral("--is-shallow-repository")}, clon)
            .trimmed();
    };

    // A build that makes no package: numbered as sources without git, older than every counted one.
    const QString clon = clona("clon");
    ASSERT_EQ(superficial(clon), QStringLiteral("true"));
    const QString sinCuenta = versionDe(clon);
    EXPECT_TRUE(sinCuenta.startsWith(QStringLiteral(VELTA_RELEASE ".0+"))) << sinCuenta.toStdString();
    EXPECT_TRUE(esMasNueva(cuenta, sinCuenta)) << sinCuenta.toStdString();

    // For a package: the rest of the history fetched, and the branch's count.
    const Resultado completado = versionParaPaqueteDe(clon);
    EXPECT_EQ(completado.codigo, 0) << completado.errores.toStdString();
    EXPECT_EQ(completado.salida.trimmed(), cuenta);
    EXPECT_EQ(superficial(clon), QStringLiteral("false"));

    // The repository it came from is gone: no version at all, and the reason and the command to run.
    const QString huerfano = clona("huerfano");
    ASSERT_TRUE(QDir(rama).removeRecursively());
    const Resultado rechazado = versionParaPaqueteDe(huerfano);
    EXPECT_NE(rechazado.codigo, 0) << rechazado.salida.toStdString();
    EXPECT_EQ(rechazado.salida, QString());
    const QString dice = rechazado.errores.simplified();
    for (const QString &parte : {QStringLiteral("is a shallow clone (git clone --depth): it holds 1 of its branch's"
                                                " commits, so its package would be numbered " VELTA_RELEASE ".1"),
             QStringLiteral("Run 'git -C %1 fetch --unshallow'").arg(huerfano),
             QStringLiteral("then run scripts/package again.")})
        EXPECT_TRUE(dice.contains(parte)) << dice.toStdString();
    EXPECT_EQ(superficial(huerfano), QStringLiteral("true"));
}

// Guards against a copy of the sources unpacked inside another git repository taking that repository's commit
// count as its version, which could outrank every real release: only the sources' own .git counts.
TEST(VersionDelPaquete, UnaCopiaDentroDeOtroRepositorioNoTomaSuCuenta)
{
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    if (git.isEmpty())
        GTEST_SKIP() << "no git on this machine";
    QTemporaryDir carpeta;
    const QString otro = carpeta.filePath(QStringLiteral("otro"));
    const QString copia = otro + QStringLiteral("/descargas/velta");
    ASSERT_TRUE(QDir().mkpath(copia));
    ejecutaBien(git, {QStringLiteral("init"), QStringLiteral("-q")}, otro);
    confirmaVacio(git, otro, QStringLiteral("ajena"));
    ASSERT_EQ(versionDe(otro), QStringLiteral(VELTA_RELEASE ".1"));
    const Resultado paraPaquete = versionParaPaqueteDe(copia);
    EXPECT_EQ(paraPaquete.codigo, 0) << paraPaquete.errores.toStdString();
    for (const QString &version : {versionDe(copia), paraPaquete.salida})
        EXPECT_TRUE(version.trimmed().startsWith(QStringLiteral(VELTA_RELEASE ".0+"))) << version.toStdString();
}

// One package for every check: making it takes CPack several seconds.
TEST_F(PaqueteTest, UnaEstacionInstalaElPaqueteYLoUsa)
{
    {
        SCOPED_TRACE("the package's dependencies");
        declaraLoQueElProgramaNecesita();
    }
    {
        SCOPED_TRACE("the package's files");
        instalaLosProgramasSuEntradaDeMenuYSuIcono();
    }
    {
        SCOPED_TRACE("the installed programs");
        losProgramasInstaladosNoDependenDelArbolDeFuentes();
    }
    {
        SCOPED_TRACE("the guide, the changelog and the manual pages");
        traeSuGuiaSuChangelogYSusManuales();
    }
    {
        SCOPED_TRACE("lintian");
        pasaLaRevisionDeLintian();
    }
}

} // namespace
