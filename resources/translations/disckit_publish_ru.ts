<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CPublishDlg</name>
    <message>
        <source>&amp;Configuration:</source>
        <translation>&amp;Файл настройки:</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Опубликовать</translation>
    </message>
    <message>
        <source>&amp;Replace files in the folder that publishing did not write</source>
        <translation>&amp;Заменять файлы папки, записанные не публикацией</translation>
    </message>
    <message>
        <source>Also build a disc &amp;image (ISO 9660 with Joliet and Rock Ridge)</source>
        <translation>Создать также &amp;образ диска (ISO 9660 с Joliet и Rock Ridge)</translation>
    </message>
    <message>
        <source>Browse for the configuration</source>
        <translation>Выбрать файл настройки</translation>
    </message>
    <message>
        <source>Browse for the image file</source>
        <translation>Выбрать файл образа</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Configuration files (*.ini)</source>
        <translation>Файлы настройки (*.ini)</translation>
    </message>
    <message>
        <source>Configuration to publish</source>
        <translation>Файл настройки для публикации</translation>
    </message>
    <message>
        <source>Disc image</source>
        <translation>Образ диска</translation>
    </message>
    <message>
        <source>Disc images (*.iso)</source>
        <translation>Образы дисков (*.iso)</translation>
    </message>
    <message>
        <source>From the disc&apos;s title</source>
        <translation>По названию диска</translation>
    </message>
    <message>
        <source>Image &amp;file:</source>
        <translation>&amp;Файл образа:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход работы</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Публикация</translation>
    </message>
    <message>
        <source>Published. The folder starts its menu by itself.</source>
        <translation>Опубликовано. Папка сама запускает своё меню.</translation>
    </message>
    <message>
        <source>Publishing failed.</source>
        <translation>Публикация не удалась.</translation>
    </message>
    <message>
        <source>Publishing was cancelled.</source>
        <translation>Публикация отменена.</translation>
    </message>
    <message>
        <source>Volume &amp;label:</source>
        <translation>&amp;Метка тома:</translation>
    </message>
    <message>
        <source>Publish it all the same?</source>
        <translation>Всё равно опубликовать?</translation>
    </message>
    <message>
        <source>The changes made since the last save are not published: publishing takes the configuration as it lies on disc, &quot;%1&quot;.</source>
        <translation>Изменения, сделанные после последнего сохранения, не публикуются: публикуется конфигурация в том виде, в каком она лежит на диске, «%1».</translation>
    </message>
</context>
<context>
    <name>DiscPublish</name>
    <message>
        <source>The folder holds a file .autorun, which a Linux desktop starts in place of the menu&apos;s autorun; remove it for the disc to start its menu there.</source>
        <translation>В папке есть файл .autorun, который рабочий стол Linux запускает вместо autorun меню; удалите его, чтобы диск запускал своё меню и там.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not use Qt 6: it is not a shell that can be published.</source>
        <translation>«%1» не использует Qt 6: эту оболочку нельзя опубликовать.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder; publishing needs that name for a file. Rename or move it.</source>
        <translation>«%1» — папка, а публикации это имя нужно для файла. Переименуйте или перенесите её.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program or library that can be published (ldd: %2).</source>
        <translation>«%1» — не программа и не библиотека, которую можно опубликовать (ldd: %2).</translation>
    </message>
    <message>
        <source>The disc has MIDI music, but libfluidsynth, which plays it, is not installed on this machine: the disc does not carry it, and its MIDI music plays only where it is installed.</source>
        <translation>На диске есть музыка MIDI, но libfluidsynth, которая её играет, на этой машине не установлена: диск её не несёт, и музыка MIDI играет только там, где она установлена.</translation>
    </message>
    <message>
        <source>The disc has MIDI music, but the compact General MIDI bank that publishing carries (timgm6mb-soundfont) is not installed on this machine: put a bank of your own beside the configuration as lumirra.sf2, or install it and publish again.</source>
        <translation>На диске есть музыка MIDI, но компактного банка General MIDI, который добавляет публикация (timgm6mb-soundfont), на этой машине нет: положите свой банк рядом с конфигурацией под именем lumirra.sf2 или установите пакет и опубликуйте снова.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; needs %2, which is not installed on this machine.</source>
        <translation>«%1» нужна %2, которой нет на этой машине.</translation>
    </message>
    <message>
        <source>A disc&apos;s Windows names cannot hold * : ; ? or \, so Windows shows these with &quot;_&quot; in their place, and a configuration naming them fails there: %1</source>
        <translation>Имена файлов диска для Windows не могут содержать * : ; ? и \, поэтому Windows покажет в этих именах «_», и настройка, которая их называет, там не сработает: %1</translation>
    </message>
    <message>
        <source>Building the image %1</source>
        <translation>Создание образа %1</translation>
    </message>
    <message>
        <source>Copying %1</source>
        <translation>Копирование %1</translation>
    </message>
    <message>
        <source>Could not copy &quot;%1&quot; into &quot;%2&quot;.</source>
        <translation>Не удалось скопировать «%1» в «%2».</translation>
    </message>
    <message>
        <source>Could not put the library folder in place in &quot;%1&quot;.</source>
        <translation>Не удалось поставить папку библиотек на место в «%1».</translation>
    </message>
    <message>
        <source>Could not run ldd on &quot;%1&quot;.</source>
        <translation>Не удалось запустить ldd для «%1».</translation>
    </message>
    <message>
        <source>ldd gave no answer for some of &quot;%1&quot;.</source>
        <translation>ldd не дал ответа для части файлов «%1».</translation>
    </message>
    <message>
        <source>Could not write &quot;%1&quot;.</source>
        <translation>Не удалось записать «%1».</translation>
    </message>
    <message>
        <source>Could not write in the folder &quot;%1&quot;.</source>
        <translation>Не удалось записать в папку «%1».</translation>
    </message>
    <message>
        <source>Finding the shell and its libraries</source>
        <translation>Поиск оболочки и её библиотек</translation>
    </message>
    <message>
        <source>No shell to publish was found (looked for %1). Name one with --shell.</source>
        <translation>Оболочка для публикации не найдена (искали %1). Укажите её через --shell.</translation>
    </message>
    <message>
        <source>Published</source>
        <translation>Опубликовано</translation>
    </message>
    <message>
        <source>Publishing the shell with its libraries works on Linux only.</source>
        <translation>Публикация оболочки с её библиотеками работает только в Linux.</translation>
    </message>
    <message>
        <source>Publishing was cancelled.</source>
        <translation>Публикация отменена.</translation>
    </message>
    <message>
        <source>Publishing would replace what it did not write in &quot;%1&quot;: %2. Allow overwriting to replace them, or move them away.</source>
        <translation>Публикация заменила бы в «%1» то, что записала не она: %2. Разрешите замену или уберите эти файлы.</translation>
    </message>
    <message>
        <source>The Qt plugins of &quot;%1&quot; were not found.</source>
        <translation>Модули Qt для «%1» не найдены.</translation>
    </message>
    <message>
        <source>The configuration &quot;%1&quot; could not be read.</source>
        <translation>Не удалось прочитать файл настройки «%1».</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds no configuration (.ini).</source>
        <translation>В папке «%1» нет файла настройки (.ini).</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; holds several configurations and none is named lumirra.ini; name the one to publish.</source>
        <translation>В папке «%1» несколько файлов настройки, и ни один не называется lumirra.ini; укажите, какой публиковать.</translation>
    </message>
    <message>
        <source>The folder is published; building the image was cancelled.</source>
        <translation>Папка опубликована; создание образа отменено.</translation>
    </message>
    <message>
        <source>The folder of the image &quot;%1&quot; does not exist.</source>
        <translation>Папка образа «%1» не существует.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; exists already; allow overwriting to replace it.</source>
        <translation>Образ «%1» уже существует; разрешите замену, чтобы заменить его.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; is a folder.</source>
        <translation>Образ «%1» — это папка.</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; would lie inside the folder it is made of; choose a place outside it.</source>
        <translation>Образ «%1» оказался бы внутри папки, из которой он делается; выберите место вне её.</translation>
    </message>
    <message>
        <source>The image could not be saved as &quot;%1&quot;.</source>
        <translation>Не удалось сохранить образ как «%1».</translation>
    </message>
    <message>
        <source>The project &quot;%1&quot; does not exist.</source>
        <translation>Проект «%1» не существует.</translation>
    </message>
    <message>
        <source>The shell &quot;%1&quot; could not be read.</source>
        <translation>Не удалось прочитать оболочку «%1».</translation>
    </message>
    <message>
        <source>The Windows shell &quot;%1&quot; is not a Windows program.</source>
        <translation>Оболочка для Windows «%1» не является программой Windows.</translation>
    </message>
    <message>
        <source>The shell &quot;%1&quot; is not an executable file.</source>
        <translation>Оболочка «%1» не является исполняемым файлом.</translation>
    </message>
    <message>
        <source>Writing %1</source>
        <translation>Запись %1</translation>
    </message>
    <message>
        <source>autorun.inf starts %1, the shell built for Windows, which was not found beside this program (menuforge-cli takes it from --windows-shell); place it beside lumirra.ini for the disc to start its menu on Windows too.</source>
        <translation>autorun.inf запускает %1, оболочку для Windows, которой нет рядом с этой программой (menuforge-cli берёт её из --windows-shell); положите её рядом с lumirra.ini, чтобы меню диска запускалось и в Windows.</translation>
    </message>
    <message>
        <source>xorriso could not be started (%1). Install it to build disc images.</source>
        <translation>Не удалось запустить xorriso (%1). Установите его, чтобы создавать образы дисков.</translation>
    </message>
    <message>
        <source>xorriso could not build the image &quot;%1&quot;:
%2</source>
        <translation>xorriso не смог создать образ «%1»:
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read.</source>
        <translation>«%1» не удаётся прочитать.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a program or library of this system (no ELF file).</source>
        <translation>«%1» — не программа и не библиотека этой системы (не файл ELF).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a static or damaged program: its dynamic section cannot be read.</source>
        <translation>«%1» — статическая или повреждённая программа: её динамическую секцию не удаётся прочитать.</translation>
    </message>
    <message>
        <source>The shell &quot;%1&quot; has a DT_RUNPATH, which keeps the loader from finding the libraries of its Qt plugins beside it. Build it with the run path %2 as DT_RPATH (linker option --disable-new-dtags).</source>
        <translation>У оболочки «%1» есть DT_RUNPATH, из-за которого загрузчик не находит рядом с ней библиотеки её модулей Qt. Соберите её с путём поиска %2 в виде DT_RPATH (параметр компоновщика --disable-new-dtags).</translation>
    </message>
    <message>
        <source>The shell &quot;%1&quot; has the run path &quot;%2&quot;: an empty or relative part of it makes the loader look for libraries in whatever folder the shell is started from. Build it with the run path %3.</source>
        <translation>У оболочки «%1» путь поиска библиотек «%2»: из-за его пустой или относительной части загрузчик ищет библиотеки в той папке, из которой оболочку запустили. Соберите её с путём поиска %3.</translation>
    </message>
    <message>
        <source>The shell &quot;%1&quot; has no run path %2, so it would not find the libraries published beside it.</source>
        <translation>У оболочки «%1» нет пути поиска %2, поэтому она не нашла бы библиотеки, опубликованные рядом с ней.</translation>
    </message>
    <message>
        <source>The Qt plugins in &quot;%1&quot; hold no X11 platform plugin (platforms/libqxcb.so), without which the published menu cannot open.</source>
        <translation>Среди модулей Qt в «%1» нет модуля платформы X11 (platforms/libqxcb.so), без которого опубликованное меню не может открыться.</translation>
    </message>
    <message>
        <source>On Linux the disc&apos;s menu needs glibc %1 and libstdc++ GLIBCXX_%2 or newer; its autorun tells the users of older systems why it cannot start.</source>
        <translation>В Linux меню диска требует glibc %1 и libstdc++ GLIBCXX_%2 или новее; его autorun сообщает пользователям более старых систем, почему оно не может запуститься.</translation>
    </message>
    <message>
        <source>Checking the project</source>
        <translation>Проверка проекта</translation>
    </message>
    <message>
        <source>The check finds errors in &quot;%1&quot;: the disc would not work as it should. Nothing was published.</source>
        <translation>Проверка нашла ошибки в «%1»: диск не будет работать как следует. Ничего не опубликовано.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... и ещё %1.</translation>
    </message>
</context>
</TS>
