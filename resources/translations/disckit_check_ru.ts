<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CCheckDlg</name>
    <message>
        <source>No problems found: every file is there and every value reads as written.</source>
        <translation>Проблем не найдено: все файлы на месте, все значения читаются так, как записаны.</translation>
    </message>
    <message>
        <source>Errors: %1, warnings: %2. Errors make the disc misbehave; warnings work but are fragile.</source>
        <translation>Ошибок: %1, предупреждений: %2. Ошибки портят работу диска; предупреждения — работают, но ненадёжно.</translation>
    </message>
    <message>
        <source>Disc folder: %1</source>
        <translation>Папка диска: %1</translation>
    </message>
    <message>
        <source>Check project</source>
        <translation>Проверка проекта</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Найденное</translation>
    </message>
    <message>
        <source>Double-click a finding or press Enter to select its section and program, or to open the settings that hold it.</source>
        <translation>Дважды щёлкните строку или нажмите Enter, чтобы выбрать её раздел и программу или открыть настройки, где она задаётся.</translation>
    </message>
    <message>
        <source>Check &amp;again</source>
        <translation>&amp;Проверить снова</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
</context>
<context>
    <name>disc_check</name>
    <message>
        <source>%1 is not a whole number: the shell reads %2.</source>
        <translation>%1 — не целое число: оболочка прочтёт %2.</translation>
    </message>
    <message>
        <source>%1 is not a width and height as xxxx,xxxx: the shell reads %2 by %3.</source>
        <translation>%1 — не ширина и высота в виде xxxx,xxxx: оболочка прочтёт %2 на %3.</translation>
    </message>
    <message>
        <source>%1 reads as %2 by %3, not %4 by %5: the shell takes four characters for each number; write %6.</source>
        <translation>%1 читается как %2 на %3, а не %4 на %5: оболочка берёт на каждое число четыре знака; пишите %6.</translation>
    </message>
    <message>
        <source>%1 is not a colour as RRR,GGG,BBB: the shell reads %2.</source>
        <translation>%1 — не цвет в виде RRR,GGG,BBB: оболочка прочтёт %2.</translation>
    </message>
    <message>
        <source>%1 reads as %2: each component is 0 to 255, in three digits.</source>
        <translation>%1 читается как %2: каждая составляющая — от 0 до 255, тремя цифрами.</translation>
    </message>
    <message>
        <source>%1 reads as %2, not %3: the shell takes three characters for each component; write %4.</source>
        <translation>%1 читается как %2, а не %3: оболочка берёт на каждую составляющую три знака; пишите %4.</translation>
    </message>
    <message>
        <source>%1 has no size after a comma: the shell reads the face &quot;%2&quot; and the size %3.</source>
        <translation>В %1 нет размера после запятой: оболочка прочтёт шрифт «%2» и размер %3.</translation>
    </message>
    <message>
        <source>%1 reads as size %2, not %3: the shell takes the last three characters; write %4.</source>
        <translation>%1 читается как размер %2, а не %3: оболочка берёт три последних знака; пишите %4.</translation>
    </message>
    <message>
        <source>%1 is not a button as caption,III,K: the shell reads the caption &quot;%2&quot;, icon %3 and action &quot;%4&quot;.</source>
        <translation>%1 — не кнопка в виде надпись,III,K: оболочка прочтёт надпись «%2», значок %3 и действие «%4».</translation>
    </message>
    <message>
        <source>The caption of %1 holds a comma: the shell shows only &quot;%2&quot;.</source>
        <translation>В надписи %1 есть запятая: оболочка покажет только «%2».</translation>
    </message>
    <message>
        <source>The action of %1 is not one letter: the shell takes only its last character, &quot;%2&quot;.</source>
        <translation>Действие в %1 — не одна буква: оболочка возьмёт только последний знак, «%2».</translation>
    </message>
    <message>
        <source>The icon number of %1 reads as %2: the shell takes three characters; write it with three digits, as 011.</source>
        <translation>Номер значка в %1 читается как %2: оболочка берёт три знака; пишите его тремя цифрами, например 011.</translation>
    </message>
    <message>
        <source>%1 has no icon number after a comma: the shell reads the caption &quot;%2&quot; and icon %3.</source>
        <translation>В %1 нет номера значка после запятой: оболочка прочтёт надпись «%2» и значок %3.</translation>
    </message>
    <message>
        <source>The icon number of %1 reads as %2, not %3: the shell takes the last three characters; write %4.</source>
        <translation>Номер значка в %1 читается как %2, а не %3: оболочка берёт три последних знака; пишите %4.</translation>
    </message>
    <message>
        <source>%1 has no length after a comma: the shell takes the slot as unused and never plays it.</source>
        <translation>В %1 нет длительности после запятой: оболочка сочтёт место пустым и никогда его не сыграет.</translation>
    </message>
    <message>
        <source>The length of %1 reads as %2 seconds: the shell takes the last four characters; write it with four digits, as 0185.</source>
        <translation>Длительность в %1 читается как %2 с: оболочка берёт четыре последних знака; пишите её четырьмя цифрами, например 0185.</translation>
    </message>
    <message>
        <source>%1 has no time after a comma: the shell finds no file name in it.</source>
        <translation>В %1 нет времени после запятой: оболочка не найдёт в нём имени файла.</translation>
    </message>
    <message>
        <source>The time of %1 reads as %2 seconds: the shell takes the last two characters; write 00 to 99 with two digits.</source>
        <translation>Время в %1 читается как %2 с: оболочка берёт два последних знака; пишите от 00 до 99 двумя цифрами.</translation>
    </message>
    <message>
        <source>There is no [Settings] section: this is not a menu configuration, and the shell would show an empty menu.</source>
        <translation>Нет раздела [Settings]: это не файл настройки меню, оболочка показала бы пустое меню.</translation>
    </message>
    <message>
        <source>%1 is not inside the disc: it names a place of this machine, which other machines do not have.</source>
        <translation>%1 лежит не на диске: это место на этом компьютере, которого нет на других.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist on the disc.</source>
        <translation>Папки %1 нет на диске.</translation>
    </message>
    <message>
        <source>The file %1 does not exist on the disc.</source>
        <translation>Файла %1 нет на диске.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — папка, а не файл.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 — не обычный файл.</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder.</source>
        <translation>%1 — файл, а не папка.</translation>
    </message>
    <message>
        <source>%1 exists only as %2: the letter case differs, which Windows ignores but other systems do not.</source>
        <translation>%1 есть только как %2: различаются заглавные и строчные буквы; Windows это не замечает, другие системы — замечают.</translation>
    </message>
    <message>
        <source>%1 is not a picture the shell can show.</source>
        <translation>%1 — не картинка, которую может показать оболочка.</translation>
    </message>
    <message>
        <source>%1 is too large to show: %2 x %3 pixels.</source>
        <translation>%1 слишком велика для показа: %2 x %3 точек.</translation>
    </message>
    <message>
        <source>%1 does not decode: %2.</source>
        <translation>%1 не читается: %2.</translation>
    </message>
    <message>
        <source>%1 holds a double quote, which Windows file names cannot hold: the track plays here, but the disc cannot carry it to Windows.</source>
        <translation>В имени %1 есть двойная кавычка, недопустимая в именах файлов Windows: здесь дорожка играет, но в Windows такой файл не откроется.</translation>
    </message>
    <message>
        <source>%1 cannot be played: the media system does not open it.</source>
        <translation>%1 нельзя сыграть: система воспроизведения его не открывает.</translation>
    </message>
    <message>
        <source>The stored length is %1 seconds, but the track lasts %2: the shell cuts it short. Store %3.</source>
        <translation>Записана длительность %1 с, а дорожка длится %2: оболочка её оборвёт. Запишите %3.</translation>
    </message>
    <message>
        <source>The stored length is %1 seconds, but the track lasts %2: the shell leaves a silence after it. Store %3.</source>
        <translation>Записана длительность %1 с, а дорожка длится %2: после неё оболочка будет молчать. Запишите %3.</translation>
    </message>
    <message>
        <source>FastExit is not set: the exit button neither asks nor exits. Write Y or N.</source>
        <translation>FastExit не задан: кнопка выхода не спрашивает и не выходит. Напишите Y или N.</translation>
    </message>
    <message>
        <source>FastExit is %1: the exit button neither asks nor exits. Write Y or N.</source>
        <translation>FastExit равен %1: кнопка выхода не спрашивает и не выходит. Напишите Y или N.</translation>
    </message>
    <message>
        <source>%1 has no comma: the exit question is asked with no text, under the whole value as its title. Write question,title.</source>
        <translation>В %1 нет запятой: вопрос при выходе будет задан без текста, а заголовком станет всё значение. Пишите вопрос,заголовок.</translation>
    </message>
    <message>
        <source>AmountOfSections is %1, but the shell shows at most %2 sections; the others are lost.</source>
        <translation>AmountOfSections равен %1, а оболочка показывает не больше %2 разделов; остальные пропадут.</translation>
    </message>
    <message>
        <source>Button %1 is used but button %2 is not: the full-screen and exit buttons are placed after as many places as there are used buttons, so they cover one. Use the buttons from 1 without gaps.</source>
        <translation>Кнопка %1 занята, а кнопка %2 нет: кнопки полного экрана и выхода ставятся после стольких мест, сколько кнопок занято, и закрывают одну из них. Занимайте кнопки с 1-й без пропусков.</translation>
    </message>
    <message>
        <source>%1 is not set: the shell shows a button without a caption that does nothing. Write N to hide it.</source>
        <translation>%1 не задан: оболочка покажет кнопку без надписи, которая ничего не делает. Напишите N, чтобы её скрыть.</translation>
    </message>
    <message>
        <source>The action letter %1 is none of S, O, T and P: the button is shown but does nothing.</source>
        <translation>Буква действия %1 — не S, O, T и не P: кнопка видна, но ничего не делает.</translation>
    </message>
    <message>
        <source>The shell has eight action buttons: Btn1 to Btn8. This key is never read.</source>
        <translation>У оболочки восемь кнопок действий: от Btn1 до Btn8. Этот ключ никогда не читается.</translation>
    </message>
    <message>
        <source>No welcome file is named: the shell tries to open its own folder and shows &quot;Can not open file&quot;. Write N for no welcome window.</source>
        <translation>Файл приветствия не указан: оболочка попробует открыть свою папку и покажет «Can not open file». Напишите N, если приветствие не нужно.</translation>
    </message>
    <message>
        <source>The welcome text is longer than %1 bytes: the shell shows only the beginning.</source>
        <translation>Текст приветствия длиннее %1 байт: оболочка покажет только начало.</translation>
    </message>
    <message>
        <source>No start tune is named: nothing plays. Write N for no start tune.</source>
        <translation>Стартовая мелодия не указана: ничего не зазвучит. Напишите N, если мелодия не нужна.</translation>
    </message>
    <message>
        <source>BkgMus1 is N, which turns the whole background music off: this track never plays.</source>
        <translation>BkgMus1 равен N, это выключает всю фоновую музыку: эта дорожка никогда не зазвучит.</translation>
    </message>
    <message>
        <source>The background music has 15 slots: BkgMus1 to BkgMus15. This key is never read.</source>
        <translation>В фоновой музыке 15 мест: от BkgMus1 до BkgMus15. Этот ключ никогда не читается.</translation>
    </message>
    <message>
        <source>No start picture is named. Write N for no start picture.</source>
        <translation>Стартовая картинка не указана. Напишите N, если картинка не нужна.</translation>
    </message>
    <message>
        <source>No logo is named: the clock is hidden and nothing is drawn. Write N for the clock.</source>
        <translation>Логотип не указан: часы скрыты, а на их месте ничего нет. Напишите N, чтобы показывать часы.</translation>
    </message>
    <message>
        <source>The section is missing: the menu shows an entry without a title and without programs.</source>
        <translation>Раздела нет в файле: меню покажет строку без названия и без программ.</translation>
    </message>
    <message>
        <source>Sections %1 to %2 are missing: the menu shows entries without titles and without programs.</source>
        <translation>Разделов с %1 по %2 нет в файле: меню покажет строки без названий и без программ.</translation>
    </message>
    <message>
        <source>AmountOfSections is %1: this section is never shown.</source>
        <translation>AmountOfSections равен %1: этот раздел никогда не показывается.</translation>
    </message>
    <message>
        <source>AmountOfProgs is %1, but a section holds at most %2 programs: the shell refuses to start and shows an error.</source>
        <translation>AmountOfProgs равен %1, а в разделе может быть не больше %2 программ: оболочка не запустится и покажет ошибку.</translation>
    </message>
    <message>
        <source>AmountOfProgs is %1: programs written after it are never shown.</source>
        <translation>AmountOfProgs равен %1: программы сверх этого числа никогда не показываются.</translation>
    </message>
    <message>
        <source>%1 does not end with a backslash: the shell puts text and picture targets right behind it, as in %2.</source>
        <translation>%1 не кончается обратной косой чертой: оболочка приписывает текстовые файлы и картинки прямо к нему, как в %2.</translation>
    </message>
    <message>
        <source>No target is named: the button is enabled but has nothing to open. Write N to disable it.</source>
        <translation>Файл не указан: кнопка доступна, но открывать ей нечего. Напишите N, чтобы её отключить.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файла нет.</translation>
    </message>
    <message>
        <source>This is not a file.</source>
        <translation>Это не файл.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Файл не читается.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>предупреждение</translation>
    </message>
    <message>
        <source>%1 is an address, not a file of the disc: the shell opens files only, so the button does nothing.</source>
        <translation>%1 — это адрес, а не файл диска: оболочка открывает только файлы, и кнопка ничего не делает.</translation>
    </message>
    <message>
        <source>ExitBtnInterval is %1: the full-screen and exit buttons move up over button %2. Write 0 or more.</source>
        <translation>ExitBtnInterval равен %1: кнопки полного экрана и выхода поднимаются на место кнопки %2. Напишите 0 или больше.</translation>
    </message>
    <message>
        <source>%1 is never read: the shell looks for %2, without leading zeros.</source>
        <translation>%1 никогда не читается: оболочка ищет %2, без ведущих нулей.</translation>
    </message>
    <message>
        <source>autorun.inf starts %1, which the disc does not have, so on Windows its menu does not start. Publishing puts the Windows shell there when it finds one.</source>
        <translation>autorun.inf запускает %1, которого на диске нет, поэтому в Windows меню диска не запустится. Публикация кладёт туда оболочку для Windows, если находит её.</translation>
    </message>
    <message>
        <source>in full-screen mode on a %1 x %2 screen</source>
        <translation>в полноэкранном режиме на экране %1 x %2</translation>
    </message>
    <message>
        <source>in windowed mode</source>
        <translation>в оконном режиме</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>The full-screen button</source>
        <translation>Кнопка полного экрана</translation>
    </message>
    <message>
        <source>The exit button</source>
        <translation>Кнопка выхода</translation>
    </message>
    <message>
        <source>%1 lies outside the window %2: it is placed from %3 to %4 pixels below the top of a window %5 pixels high inside its frame, so it is cut off or not seen. Make WindowXY higher, BtnsXY or the intervals smaller, or write N for the buttons the menu does not use.</source>
        <translation>%1 выходит за пределы окна %2: она стоит от %3 до %4 пикселей ниже верха окна высотой %5 пикселей внутри рамки, поэтому обрезана или не видна. Увеличьте высоту в WindowXY, уменьшите BtnsXY или интервалы либо запишите N для кнопок, которые меню не использует.</translation>
    </message>
    <message>
        <source>%1 lies outside the window %2: it reaches %3 pixels from the left of a window %4 pixels wide inside its frame, so it is cut off. Make BtnsXY narrower or WindowXY wider.</source>
        <translation>%1 выходит за пределы окна %2: она доходит до %3 пикселей от левого края окна шириной %4 пикселей внутри рамки, поэтому обрезана. Уменьшите ширину в BtnsXY или увеличьте её в WindowXY.</translation>
    </message>
    <message>
        <source>No program uses button %1: the shell shows it disabled for every program. Write N to hide it.</source>
        <translation>Ни одна программа не использует кнопку %1: оболочка показывает её отключённой для всех программ. Запишите N, чтобы скрыть её.</translation>
    </message>
    <message>
        <source>WelcomeXY is not set: the welcome window has no size</source>
        <translation>WelcomeXY не задан: у окна приглашения нет размера</translation>
    </message>
    <message>
        <source>The welcome window of %1 x %2 pixels is too small for its text and its two buttons</source>
        <translation>Окно приглашения размером %1 x %2 пикселей слишком мало для текста и двух кнопок</translation>
    </message>
    <message>
        <source>%1; it needs at least %2 x %3. Write a size such as 0500,0400.</source>
        <translation>%1; нужно не меньше %2 x %3. Запишите размер, например 0500,0400.</translation>
    </message>
</context>
</TS>
