-- params: @RequestNum varchar(20)
-- The pathologist line a request is signed with by default: the one already recorded for it,
-- else the head of its exam's section. No row for an unknown request.
SELECT coalesce(nullif(trim(s.Pathologist), ''), sec.SectionHead) AS SECTIONHEAD
FROM tbLabRequest r
JOIN BUILD_FILE..tbcoLabExam e ON e.code = r.ExamCode
LEFT JOIN BUILD_FILE..tbcoLabSection sec ON sec.SectionID = e.SectionID
LEFT JOIN tbLabResultSignatory s ON s.RequestNum = r.RequestNum
WHERE r.RequestNum = @RequestNum;
