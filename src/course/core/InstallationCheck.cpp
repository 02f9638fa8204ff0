/*
 * Collects every problem and warning of an installation into one InstallationReport instead of
 * stopping at the first. CheckInstallation drives a Checker in a fixed order. checkConfiguration
 * must come first, because it builds the checked installation that body checkers and the extra
 * file checks receive. checkDefinitions fills the group ids that checkFile then tests against.
 * checkFiles walks every exercise file and recurses into package elements. Two sets keep repeated
 * reports out: m_checkedItems for package element files shared between packages, and
 * m_bodyProblems for body lines that several modes of one container report again.
 */
#include "InstallationCheck.h"

#include "ContainedPath.h"

#include "CourseScan.h"
#include "Definitions.h"
#include "ExerciseKinds.h"
#include "ProgramMode.h"
#include "WinPath.h"

#include <QDir>
#include <QSet>

namespace {

class Checker {
public:
    Checker(const Installation& inst, const BodyCheckerRegistry& bodies, InstallationReport& report)
        : m_inst(inst), m_bodies(bodies), m_report(report)
    {
    }

    void problem(const QString& where, const QString& what) { m_report.problem(where, what); }
    void warning(const QString& where, const QString& what) { m_report.warning(where, what); }

    // Reads and checks the media root into the installation the body and
    // file checks work with (`checked()`): its media root ends in a
    // backslash, or is empty when it cannot be used (its problem is reported
    // here, once).
    void checkConfiguration()
    {
        Installation& checked = m_checked;
        // A copy, so that clearing the media root on failure affects only what the body and file
        // checks see. Dane paths are still built from m_inst.
        checked = m_inst;
        if (checked.helpDir.isEmpty())
            checked.helpDir = HelpDirForMode(checked.programMode);
        // On failure the media root is cleared, which tells body checkers not to look for media,
        // and CheckMediaRoot is skipped so the problem is reported once.
        if (const Status s = ReadMediaRoot(checked); !s.ok()) {
            problem(QStringLiteral("Config\\cfg.ini"), s.failure().text);
            checked.cdDir.clear();
            return;
        }
        // The program runs with AppDir as its working folder: a relative
        // media root is relative to the installation.
        if (QDir::isRelativePath(QString(checked.cdDir).replace(u'\\', u'/')))
            checked.cdDir = m_inst.appDir + u'/' + checked.cdDir;
        if (const Status s = CheckMediaRoot(checked); !s.ok()) {
            problem(QStringLiteral("media root ") + checked.cdDir, s.failure().text);
            checked.cdDir.clear();
        }
    }

    const Installation& checked() const { return m_checked; }

    // Loads the definitions into a scratch tree; remembers the group ids.
    bool checkDefinitions(Installation& probe, TDrzewo& tree)
    {
        if (const Status s = LoadDefinitions(probe, tree); !s.ok()) {
            problem(QStringLiteral("Config\\definitions.xml"), s.failure().text);
            return false;
        }
        // A language list that cannot be read is reported, but the definitions still count as
        // loaded.
        if (const auto langs = ReadLanguages(probe); !langs.ok())
            problem(QStringLiteral("Config\\definitions.xml"), langs.failure().text);
        // Only the direct children of the root give group ids.
        for (const TElement* g : tree.root()->Children)
            m_groups.insert(g->GroupId);
        return true;
    }

    void checkFiles(bool haveGroups)
    {
        const QStringList fragments = AdmittedFragments(m_inst.programMode);
        for (const QString& name : ListExerciseFiles(m_inst.appDir)) {
            bool admitted = false;
            // A file is admitted when its name contains any of the mode's fragments, matched
            // case-sensitively. A file that is not admitted is still fully checked, only without
            // the group test.
            for (const QString& f : fragments)
                admitted = admitted || name.contains(f, Qt::CaseSensitive);
            if (!admitted)
                warning(QStringLiteral("Dane\\") + name,
                        QStringLiteral("not part of the course in mode %1 (no mode fragment in its name)").arg(m_inst.programMode));
            // The group test needs loaded definitions, because otherwise m_groups is empty and
            // every group would warn. It also needs an admitted file.
            checkFile(name, false, haveGroups && admitted);
        }
    }

private:
    // Checks one exercise file: `fileName` relative to Dane. Package elements
    // are checked through their package.
    void checkFile(const QString& fileName, bool packageItem, bool checkGroup)
    {
        const QString where = QStringLiteral("Dane\\") + fileName;
        auto doc = ExerciseDocument::load(m_inst.path(QStringLiteral("\\Dane\\") + fileName));
        if (!doc.ok()) {
            problem(where, QStringLiteral("unreadable XML: ") + doc.failure().text);
            return;
        }
        if (!doc->isExercise()) {
            const QString msg = QStringLiteral("root element is <%1>, not <cwiczenie>").arg(doc->rootName());
            // Inside a package, a wrong root breaks that package, so it is a problem; a
            // stand-alone file is only skipped by the course.
            if (packageItem)
                problem(where, msg);
            else
                warning(where, msg + QStringLiteral("; the course skips it"));
            return;
        }
        EnvelopeData e;
        // The bindings throw on values they cannot convert, such as a non-numeric id. That ends
        // the check of this file with one problem.
        try {
            e = ReadEnvelopeData(doc->cwiczenie(), m_inst.interfaceLanguage);
        } catch (const XmlBindingError& err) {
            problem(where, QStringLiteral("envelope cannot be read: ") + QString::fromUtf8(err.what()));
            return;
        }
        if (checkGroup && !m_groups.contains(e.grupa))
            warning(where, QStringLiteral("group %1 is not defined; the exercise goes directly under the root").arg(e.grupa));

        if (e.kind != Kind::Container) {
            checkKind(where, fileName, e.kind, *doc);
            return;
        }
        // A ContainerKind of 0 marks a variant the course does not know.
        if (ContainerKind(e.variant) == 0) {
            warning(where, QStringLiteral("container variant %1 is unknown; the container stays empty").arg(e.variant));
            return;
        }
        // Variant 1 is the package. Its element files are named relative to Dane\Paczki and are
        // checked as exercises of their own.
        if (e.variant == 1) {
            if (e.items.size() > 100)
                problem(where, QStringLiteral("package has %1 elements; at most 100 fit").arg(e.items.size()));
            for (const EnvelopeData::PackageItem& it : e.items) {
                const QString itemFile = QStringLiteral("Paczki\\") + it.plik;
                // A non-empty name that breaks the bare-name rule is refused here. An empty name
                // falls through to the missing-file report below.
                if (const QString why = ContainedNameProblem(it.plik, NameRule::BareName); !it.plik.isEmpty() && !why.isEmpty()) {
                    problem(where, RefusedNameFailure(it.plik, why).text);
                    continue;
                }
                if (it.plik.isEmpty() || !WinFileExists(m_inst.path(QStringLiteral("\\Dane\\") + itemFile))) {
                    problem(where, QStringLiteral("package element file %1 is missing").arg(QStringLiteral("Dane\\") + itemFile));
                    continue;
                }
                // The key is lower-cased, so an element file that several packages share, or that
                // they spell in different case, is parsed once. The recursive call marks it as a
                // package item and skips the group test.
                if (m_checkedItems.contains(itemFile.toLower()))
                    continue;
                m_checkedItems.insert(itemFile.toLower());
                checkFile(itemFile, true, false);
            }
            return;
        }
        // Any other container is checked once per offered mode, each time as the mode's kind on
        // the same document.
        const QList<ContainerMode> modes = OfferedModes(e);
        if (modes.isEmpty())
            warning(where, QStringLiteral("container offers no mode (param2 = %1)").arg(e.param2));
        for (const ContainerMode& m : modes)
            checkKind(where, fileName, m.kind, *doc);
    }

    void checkKind(const QString& where, const QString& fileName, int kind, const ExerciseDocument& doc)
    {
        // A kind without a window is warned about, and its body is not checked.
        if (ExerciseWindowFor(kind, m_inst.programMode).isEmpty()) {
            warning(where, QStringLiteral("kind %1 has no exercise window; opening it only reports that").arg(kind));
            return;
        }
        // A kind with no registered checker gets no body check and no message.
        if (const BodyChecker* c = m_bodies.find(kind)) {
            QStringList found;
            (*c)(BodyCheckContext{m_checked, fileName, kind, doc}, found);
            // The modes of one container read the same body: a missing file
            // is listed once for the file.
            for (const QString& f : found)
                if (!m_bodyProblems.contains(where + u'\n' + f)) {
                    m_bodyProblems.insert(where + u'\n' + f);
                    if (f.startsWith(QLatin1String(BodyWarningPrefix)))
                        warning(where, f.mid(int(qstrlen(BodyWarningPrefix))));
                    else
                        problem(where, f);
                }
        }
    }

    const Installation& m_inst;
    Installation m_checked; // m_inst with the checked media root and help folder
    const BodyCheckerRegistry& m_bodies;
    InstallationReport& m_report;
    QSet<int> m_groups;
    QSet<QString> m_checkedItems;
    QSet<QString> m_bodyProblems;
};

} // namespace

InstallationReport CheckInstallation(const Installation& inst, const BodyCheckerRegistry& bodies,
                                     const QList<InstallationFileCheck>& fileChecks)
{
    InstallationReport report;
    Checker c(inst, bodies, report);
    c.checkConfiguration();

    // The definitions load and the course scan work on this copy of inst and on a scratch tree,
    // not on the checked installation.
    Installation probe = inst;
    TDrzewo tree;
    const bool definitionsOk = c.checkDefinitions(probe, tree);
    // The files are checked even when the definitions failed; only the group test is turned off.
    c.checkFiles(definitionsOk);
    if (definitionsOk) {
        if (const Status s = ScanExerciseFolder(probe, tree); !s.ok())
            c.problem(QStringLiteral("course scan"), s.failure().text);
    }
    // The extra checks run last and get the checked installation, with its media root possibly
    // cleared.
    for (const InstallationFileCheck& check : fileChecks)
        check(c.checked(), report);
    return report;
}
